// The test side of the fault injector (faultinject.cpp): the test program restarts itself with
// the injector preloaded, and each case arms it for one folder while it runs.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

namespace vestora {

// Starts the program again with the injector preloaded, unless it is loaded already. The build
// names the libraries in VESTORA_FAULT_PRELOAD (after AddressSanitizer's runtime, which must
// come first, in a sanitized build).
inline void preloadFaultInjector(char** argv) {
    if (dlsym(RTLD_DEFAULT, "vestora_fault_injector") != nullptr) {
        return;
    }
    if (std::getenv("VESTORA_FAULT_RESTARTED") != nullptr) {
        std::fprintf(stderr, "The fault injector did not load: LD_PRELOAD=%s\n",
                     VESTORA_FAULT_PRELOAD);
        std::exit(EXIT_FAILURE);
    }
    setenv("VESTORA_FAULT_RESTARTED", "1", 1);
    setenv("LD_PRELOAD", VESTORA_FAULT_PRELOAD, 1);
    execv("/proc/self/exe", argv);
    std::perror("Restarting with the fault injector");
    std::exit(EXIT_FAILURE);
}

// One failure of the disk, as the injector makes it.
struct DiskFault {
    const char* name;
    const char* call;
    const char* error;
    int bytesBefore;
    // The reason the save's message gives.
    const char* reason;
    // The fault comes after the rename: the new file is in place, only its survival of a power
    // cut is in doubt.
    bool newFileInPlace = false;
};

inline void PrintTo(const DiskFault& fault, std::ostream* out) {
    *out << fault.name;
}

// The write, sync, close and rename failures that a full or failing disk brings, and the
// folder's sync after the rename.
inline constexpr DiskFault kDiskFaults[] = {
    {"WriteNoSpace", "write", "ENOSPC", 0, "the disk is full (No space left on device)"},
    {"WriteQuotaExceeded", "write", "EDQUOT", 0, "the disk is full (Disk quota exceeded)"},
    {"WriteInputOutputError", "write", "EIO", 0, "Input/output error"},
    {"ShortWriteThenNoSpace", "write", "ENOSPC", 16, "the disk is full (No space left on device)"},
    {"SyncInputOutputError", "fsync", "EIO", 0, "Input/output error"},
    {"SyncNoSpace", "fsync", "ENOSPC", 0, "the disk is full (No space left on device)"},
    {"CloseInputOutputError", "close", "EIO", 0, "Input/output error"},
    {"CloseQuotaExceeded", "close", "EDQUOT", 0, "the disk is full (Disk quota exceeded)"},
    {"RenameInputOutputError", "rename", "EIO", 0, "Input/output error"},
    {"RenameReadOnlyFileSystem", "rename", "EROFS", 0, "Read-only file system"},
    {"FolderSyncInputOutputError", "dirsync", "EIO", 0,
     "the new file is in place but may not survive a power cut: its folder could not be synced "
     "to disk (Input/output error)",
     true},
};

// Arms the injector for files under folder while it lives.
class InjectedFault {
public:
    InjectedFault(const char* call, const char* error, const QString& folder, int bytesBefore = 0) {
        setenv("VESTORA_FAULT_FOLDER", folder.toLocal8Bit().constData(), 1);
        setenv("VESTORA_FAULT_CALL", call, 1);
        setenv("VESTORA_FAULT_ERROR", error, 1);
        setenv("VESTORA_FAULT_AFTER", std::to_string(bytesBefore).c_str(), 1);
    }
    InjectedFault(const DiskFault& fault, const QString& folder)
        : InjectedFault(fault.call, fault.error, folder, fault.bytesBefore) {}
    ~InjectedFault() {
        for (const char* name : {"VESTORA_FAULT_FOLDER", "VESTORA_FAULT_CALL",
                                 "VESTORA_FAULT_ERROR", "VESTORA_FAULT_AFTER"}) {
            unsetenv(name);
        }
    }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

} // namespace vestora

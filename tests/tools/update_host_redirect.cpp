// Preloaded into the real program by the real-window test: name lookups of the update host
// answer with 127.0.0.1 and the port in VESTORA_TEST_UPDATE_PORT, where the test's server
// waits, so the program's own update check reaches it unchanged.
#include "buildconfig.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <netdb.h>

// The interposed call keeps readable parameter names.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** result) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    const char* port = std::getenv("VESTORA_TEST_UPDATE_PORT");
    if (node && port && std::strcmp(node, VESTORA_UPDATE_HOST) == 0) {
        return real("127.0.0.1", port, hints, result);
    }
    return real(node, service, hints, result);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

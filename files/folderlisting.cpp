// The one listing rule of a folder, the same on every system, over OpenFolder::list.
#include "files/filesystem.h"

#include <algorithm>

namespace vestora {

// Turns one pass over a folder's entries into a listing: the type of the entry with the wanted
// name, a spelling of it that differs only in ASCII case, the subfolders, and the file names if
// asked for. Links are set aside during the pass and resolved after it. A failed pass returns its
// failure and no listing. Folders come back sorted; files stay in the order they were met, linked
// ones last.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

Result<FolderListing> listFolder(OpenFolder& folder, std::string_view name,
                                 const ListingOptions& options) {
    FolderListing listing;
    std::vector<std::string> links;
    Result<Done> listed = folder.list([&](std::string_view entry, EntryType type) {
        if (entry == name) {
            listing.named = type;
        } else if (type != EntryType::Folder && entry.size() == name.size() &&
                   equalIgnoringAsciiCase(entry, name) &&
                   (!listing.caseVariant || entry < *listing.caseVariant)) {
            // The smallest spelling wins, so the result does not hang on the order of entries: of
            // "Config.TXT" and "CONFIG.txt" for config.txt, the second stays.
            listing.caseVariant = std::string(entry);
        }
        switch (type) {
        case EntryType::Folder:
            if (entry != name) {
                listing.folders.emplace_back(entry);
            }
            // Set even for the folder called name, which is left out of folders.
            listing.holdsFolders = true;
            break;
        case EntryType::RegularFile:
            if (options.fileNames) {
                listing.files.emplace_back(entry);
            }
            break;
        case EntryType::Link:
            if (options.resolveLinks) {
                links.emplace_back(entry);
            }
            break;
        default:
            break;
        }
    });
    if (!listed) {
        return listed.failure();
    }
    // Looked behind once the listing is through: a link's target may be anywhere.
    for (const std::string& link : links) {
        const Result<EntryType> type = folder.typeBehindLink(link);
        if (!type) {
            continue; // a link to nothing is neither a file nor a folder
        }
        if (*type == EntryType::Folder) {
            // A linked folder counts here, but its name does not join folders.
            listing.holdsFolders = true;
        } else if (*type == EntryType::RegularFile && options.fileNames) {
            listing.files.push_back(link);
        }
    }
    std::sort(listing.folders.begin(), listing.folders.end());
    return listing;
}

} // namespace vestora

// The permissions of a file before the program replaces it, and those of the
// file written in its place: the old ones, with the owner's read and write
// added where they lacked, so that the user who let it be replaced can read it
// back. An administrator reads a file of mode 0000 all the same, and the tests
// may run as one, so they compare the bits themselves.
#pragma once

#include <sys/stat.h>

#include <string>

namespace tw::test {

struct ReplacedPermissionsRow {
    const char* name;
    mode_t before, after;
};

inline constexpr ReplacedPermissionsRow kReplacedPermissions[] = {
    // name, before, after
    {"NoneForAnyone", 0000, 0600},
    {"OwnerWriteOnly", 0200, 0600},
    {"OwnerReadOnly", 0400, 0600},
    {"ReadOnlyForAll", 0444, 0644},
    {"GroupAndOthersOnly", 0066, 0666},
    {"OwnerOnly", 0600, 0600},
    {"SharedWithTheGroup", 0640, 0640},
    {"Executable", 0755, 0755},
    {"SetGroupIdAlone", 02000, 02600},
    {"SetGroupIdShared", 02660, 02660},
};

// The permission bits of the file at path (through links); where none stands,
// 017777, which no file has.
inline mode_t PermissionsOf(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 017777;
}

}  // namespace tw::test

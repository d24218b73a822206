#include "FolderCallCount.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#if !__GLIBC_PREREQ(2, 33)
#error "The counted look-ups stand in for stat, a function of the C library from its version 2.33 on"
#endif

namespace tw::test {
namespace {

// What a call does with the files of the folder; each kind is also counted
// among all calls.
enum class CallKind { LookUp, FolderRead, LimitQuery };

// The folder counted (nullptr: none), its name with links resolved, and the
// calls counted so far. Plain values, not the count's own strings, since the
// look-ups also run before the tests begin and after their objects are gone.
struct CountedCallsRecord {
    const char* folder = nullptr;
    const char* resolvedFolder = nullptr;
    int calls = 0;
    int folderReads = 0;
    int limitQueries = 0;
};
CountedCallsRecord g_CountedCalls;

// The folder that takes only short names (nullptr: none) and its longest name, in bytes.
struct ShortNamesRecord {
    const char* folder = nullptr;
    size_t longest = 0;
};
ShortNamesRecord g_ShortNames;

// A folder's name with its links resolved and its trailing "/", or the name as
// given where it cannot be resolved (not there).
std::string ResolvedFolder(const std::string& folder)
{
    char* resolved = ::realpath(folder.c_str(), nullptr);
    if (resolved == nullptr) return folder;
    std::string name = std::string(resolved) + "/";
    std::free(resolved);
    return name;
}

}  // namespace

FolderCallCount::FolderCallCount(std::string folder) : folder_(std::move(folder)), resolvedFolder_(ResolvedFolder(folder_))
{
    g_CountedCalls = {folder_.c_str(), resolvedFolder_.c_str(), 0, 0, 0};
}

FolderCallCount::~FolderCallCount() { g_CountedCalls.folder = g_CountedCalls.resolvedFolder = nullptr; }

int FolderCallCount::Calls() const { return g_CountedCalls.calls; }

int FolderCallCount::FolderReads() const { return g_CountedCalls.folderReads; }

int FolderCallCount::LimitQueries() const { return g_CountedCalls.limitQueries; }

ShortNamesFolder::ShortNamesFolder(std::string folder, size_t longest) : folder_(std::move(folder))
{
    g_ShortNames = {folder_.c_str(), longest};
}

ShortNamesFolder::~ShortNamesFolder() { g_ShortNames.folder = nullptr; }

namespace {

// The C library's own function of that name, which the one here stands in for.
template <typename Function>
Function* CLibraryFunction(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

void CountKind(CallKind kind)
{
    ++g_CountedCalls.calls;
    if (kind == CallKind::FolderRead) ++g_CountedCalls.folderReads;
    if (kind == CallKind::LimitQuery) ++g_CountedCalls.limitQueries;
}

void CountCall(const char* path, CallKind kind = CallKind::LookUp)
{
    if (g_CountedCalls.folder == nullptr || path == nullptr) return;
    const std::string_view name(path);
    if (name.starts_with(g_CountedCalls.folder) || name.starts_with(g_CountedCalls.resolvedFolder)) CountKind(kind);
}

// A call given an open file counts where the system names that file in the
// folder (or names the folder itself); its name is asked of the C library's
// own readlink, so that the asking is not counted.
void CountCallOnFile(int fd, CallKind kind)
{
    if (g_CountedCalls.folder == nullptr) return;
    static auto* const ownReadlink = CLibraryFunction<decltype(::readlink)>("readlink");
    char name[PATH_MAX + 1];
    const ssize_t length = ownReadlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), name, PATH_MAX - 1);
    if (length <= 0) return;
    name[length] = '/';
    name[length + 1] = '\0';
    if (std::string_view(name).starts_with(g_CountedCalls.resolvedFolder)) CountKind(kind);
}

// Whether the folder that takes only short names is given a longer name in it.
bool IsRefusedName(const char* path)
{
    if (g_ShortNames.folder == nullptr || path == nullptr) return false;
    const std::string_view name(path);
    if (!name.starts_with(g_ShortNames.folder)) return false;
    const std::string_view inside = name.substr(std::string_view(g_ShortNames.folder).size());
    return inside.substr(0, inside.find('/')).size() > g_ShortNames.longest;
}

// What a call given such a name gives: its failure, with ENAMETOOLONG.
template <typename Result>
Result NameRefusal()
{
    errno = ENAMETOOLONG;
    if constexpr (std::is_pointer_v<Result>) return nullptr;
    else return Result(-1);
}

}  // namespace
}  // namespace tw::test

// A name too long for the folder of short names fails the call as that folder would.
#define TW_REFUSE_LONG_NAME(path, ...)                                                    \
    if (tw::test::IsRefusedName(path)) return tw::test::NameRefusal<decltype(own(__VA_ARGS__))>()

#define TW_COUNTED_KIND(kind, name, path, ...)                                            \
    static auto* const own = tw::test::CLibraryFunction<decltype(::name)>(#name);     \
    tw::test::CountCall(path, tw::test::CallKind::kind);                              \
    TW_REFUSE_LONG_NAME(path, __VA_ARGS__);                                           \
    return own(__VA_ARGS__)

// A call that no count counts, given a name in the folder of short names.
#define TW_NAMED_CALL(name, path, ...)                                                    \
    static auto* const own = tw::test::CLibraryFunction<decltype(::name)>(#name);     \
    TW_REFUSE_LONG_NAME(path, __VA_ARGS__);                                           \
    return own(__VA_ARGS__)

#define TW_COUNTED_CALL(name, path, ...) TW_COUNTED_KIND(LookUp, name, path, __VA_ARGS__)

#define TW_COUNTED_ON_FILE(kind, name, fd, ...)                                           \
    static auto* const own = tw::test::CLibraryFunction<decltype(::name)>(#name);     \
    tw::test::CountCallOnFile(fd, tw::test::CallKind::kind);                          \
    return own(__VA_ARGS__)

// The openings take a mode only where they may make a file.
#define TW_COUNTED_OPENING(name, path, ...)                                               \
    mode_t mode = 0;                                                                       \
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {                      \
        va_list rest;                                                                      \
        va_start(rest, flags);                                                             \
        mode = va_arg(rest, mode_t);                                                       \
        va_end(rest);                                                                      \
    }                                                                                      \
    TW_COUNTED_CALL(name, path, __VA_ARGS__, mode)

extern "C" {

int stat(const char* __restrict path, struct stat* __restrict buffer) noexcept
{
    TW_COUNTED_CALL(stat, path, path, buffer);
}
int lstat(const char* __restrict path, struct stat* __restrict buffer) noexcept
{
    TW_COUNTED_CALL(lstat, path, path, buffer);
}
int fstatat(int folder, const char* __restrict path, struct stat* __restrict buffer, int flags) noexcept
{
    TW_COUNTED_CALL(fstatat, path, folder, path, buffer, flags);
}
int stat64(const char* __restrict path, struct stat64* __restrict buffer) noexcept
{
    TW_COUNTED_CALL(stat64, path, path, buffer);
}
int lstat64(const char* __restrict path, struct stat64* __restrict buffer) noexcept
{
    TW_COUNTED_CALL(lstat64, path, path, buffer);
}
int fstatat64(int folder, const char* __restrict path, struct stat64* __restrict buffer, int flags) noexcept
{
    TW_COUNTED_CALL(fstatat64, path, folder, path, buffer, flags);
}
int statx(int folder, const char* __restrict path, int flags, unsigned int mask,
          struct statx* __restrict buffer) noexcept
{
    TW_COUNTED_CALL(statx, path, folder, path, flags, mask, buffer);
}
int access(const char* path, int mode) noexcept { TW_COUNTED_CALL(access, path, path, mode); }
int faccessat(int folder, const char* path, int mode, int flags) noexcept
{
    TW_COUNTED_CALL(faccessat, path, folder, path, mode, flags);
}
char* realpath(const char* __restrict path, char* __restrict resolved) noexcept
{
    TW_COUNTED_CALL(realpath, path, path, resolved);
}
ssize_t readlink(const char* __restrict path, char* __restrict buffer, size_t size) noexcept
{
    TW_COUNTED_CALL(readlink, path, path, buffer, size);
}
ssize_t readlinkat(int folder, const char* __restrict path, char* __restrict buffer, size_t size) noexcept
{
    TW_COUNTED_CALL(readlinkat, path, folder, path, buffer, size);
}
int open(const char* path, int flags, ...) { TW_COUNTED_OPENING(open, path, path, flags); }
int open64(const char* path, int flags, ...) { TW_COUNTED_OPENING(open64, path, path, flags); }
int openat(int folder, const char* path, int flags, ...) { TW_COUNTED_OPENING(openat, path, folder, path, flags); }
int openat64(int folder, const char* path, int flags, ...)
{
    TW_COUNTED_OPENING(openat64, path, folder, path, flags);
}

DIR* opendir(const char* path) { TW_COUNTED_KIND(FolderRead, opendir, path, path); }
DIR* fdopendir(int fd) { TW_COUNTED_ON_FILE(FolderRead, fdopendir, fd, fd); }

int statfs(const char* path, struct statfs* buffer) noexcept { TW_COUNTED_KIND(LimitQuery, statfs, path, path, buffer); }
int statfs64(const char* path, struct statfs64* buffer) noexcept
{
    TW_COUNTED_KIND(LimitQuery, statfs64, path, path, buffer);
}
int fstatfs(int fd, struct statfs* buffer) noexcept { TW_COUNTED_ON_FILE(LimitQuery, fstatfs, fd, fd, buffer); }
int fstatfs64(int fd, struct statfs64* buffer) noexcept { TW_COUNTED_ON_FILE(LimitQuery, fstatfs64, fd, fd, buffer); }
int statvfs(const char* __restrict path, struct statvfs* __restrict buffer) noexcept
{
    TW_COUNTED_KIND(LimitQuery, statvfs, path, path, buffer);
}
int statvfs64(const char* __restrict path, struct statvfs64* __restrict buffer) noexcept
{
    TW_COUNTED_KIND(LimitQuery, statvfs64, path, path, buffer);
}
int fstatvfs(int fd, struct statvfs* buffer) noexcept { TW_COUNTED_ON_FILE(LimitQuery, fstatvfs, fd, fd, buffer); }
int fstatvfs64(int fd, struct statvfs64* buffer) noexcept
{
    TW_COUNTED_ON_FILE(LimitQuery, fstatvfs64, fd, fd, buffer);
}
long pathconf(const char* path, int name) noexcept
{
    const bool shortNames = name == _PC_NAME_MAX && tw::test::g_ShortNames.folder != nullptr &&
                            std::string_view(path).starts_with(tw::test::g_ShortNames.folder);
    if (shortNames) {
        tw::test::CountCall(path, tw::test::CallKind::LimitQuery);
        return static_cast<long>(tw::test::g_ShortNames.longest);
    }
    TW_COUNTED_KIND(LimitQuery, pathconf, path, path, name);
}
long fpathconf(int fd, int name) noexcept { TW_COUNTED_ON_FILE(LimitQuery, fpathconf, fd, fd, name); }

int unlink(const char* path) noexcept { TW_NAMED_CALL(unlink, path, path); }
int link(const char* from, const char* to) noexcept
{
    if (tw::test::IsRefusedName(from)) return tw::test::NameRefusal<int>();
    TW_NAMED_CALL(link, to, from, to);
}
int rename(const char* from, const char* to) noexcept
{
    if (tw::test::IsRefusedName(from)) return tw::test::NameRefusal<int>();
    TW_NAMED_CALL(rename, to, from, to);
}
int mkstemps(char* pattern, int suffixLength) { TW_NAMED_CALL(mkstemps, pattern, pattern, suffixLength); }

}  // extern "C"

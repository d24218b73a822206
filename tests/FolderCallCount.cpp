#include "FolderCallCount.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <string_view>

#if !__GLIBC_PREREQ(2, 33)
#error "The counted look-ups stand in for stat, a function of the C library from its version 2.33 on"
#endif

namespace tw::test {
namespace {

// The folder counted (nullptr: none) and the calls counted so far. Plain
// values, not the count's own string, since the look-ups also run before the
// tests begin and after their objects are gone.
struct CountedCallsRecord {
    const char* folder = nullptr;
    int calls = 0;
};
CountedCallsRecord g_CountedCalls;

}  // namespace

FolderCallCount::FolderCallCount(std::string folder) : folder_(std::move(folder))
{
    g_CountedCalls = {folder_.c_str(), 0};
}

FolderCallCount::~FolderCallCount() { g_CountedCalls.folder = nullptr; }

int FolderCallCount::Calls() const { return g_CountedCalls.calls; }

namespace {

void CountCall(const char* path)
{
    if (g_CountedCalls.folder != nullptr && std::string_view(path).starts_with(g_CountedCalls.folder))
        ++g_CountedCalls.calls;
}

// The C library's own function of that name, which the one here stands in for.
template <typename Function>
Function* CLibraryFunction(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace tw::test

#define TW_COUNTED_CALL(name, path, ...)                                                  \
    static auto* const own = tw::test::CLibraryFunction<decltype(::name)>(#name);     \
    tw::test::CountCall(path);                                                         \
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
DIR* opendir(const char* path) { TW_COUNTED_CALL(opendir, path, path); }
int open(const char* path, int flags, ...) { TW_COUNTED_OPENING(open, path, path, flags); }
int open64(const char* path, int flags, ...) { TW_COUNTED_OPENING(open64, path, path, flags); }
int openat(int folder, const char* path, int flags, ...) { TW_COUNTED_OPENING(openat, path, folder, path, flags); }
int openat64(int folder, const char* path, int flags, ...)
{
    TW_COUNTED_OPENING(openat64, path, folder, path, flags);
}

}  // extern "C"

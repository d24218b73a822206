#include "store/TextFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

std::string SystemReason() { return std::strerror(errno); }

// The temporary name sits in the target's own folder so that the rename stays
// within one file system and is atomic.
std::string TemporaryNameFor(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".tmp";
}

bool WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A replaced file keeps the permissions the user gave the old one.
void KeepPermissionsOf(const std::string& path, int fd)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0) {
        // The new file keeps the default permissions: still readable by its owner.
    }
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int reason = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = reason;
        return false;
    }
    bytes.clear();
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

std::vector<std::string_view> SplitTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    std::string temporary = TemporaryNameFor(path);
    ::unlink(temporary.c_str());   // a left-over of an interrupted earlier save
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return SystemReason();
    KeepPermissionsOf(path, fd);
    std::string reason;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) reason = SystemReason();
    if (::close(fd) != 0 && reason.empty()) reason = SystemReason();
    if (reason.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) reason = SystemReason();
    if (!reason.empty()) ::unlink(temporary.c_str());
    return reason;
}

std::string CopyFileReplacing(const std::string& from, const std::string& to)
{
    // Files written here are only ever replaced whole, never changed in place,
    // so a second name for the same data is as good as a copy, and costs nothing.
    std::string temporary = TemporaryNameFor(to);
    ::unlink(temporary.c_str());
    if (::link(from.c_str(), temporary.c_str()) == 0) {
        // Renaming onto a name of the same data does nothing: the temporary name goes too.
        bool renamed = ::rename(temporary.c_str(), to.c_str()) == 0;
        std::string reason = renamed ? "" : SystemReason();
        ::unlink(temporary.c_str());
        return reason;
    }
    std::string bytes;
    if (!ReadWholeFile(from, bytes)) return SystemReason();
    return ReplaceFileContents(to, bytes);
}

}  // namespace tw

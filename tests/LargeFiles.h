// Files far larger than any of their kind, made quickly, to show that a reader
// refuses them before it reads them through: a head of text, then one byte
// repeated up to a size, then a tail of text. Zeros are left a hole
// (ftruncate, or a seek over them), so that a file of gigabytes costs neither
// disk nor time; any other byte is written, so keep those to some MB.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace tw::test {

constexpr int64_t kMegabyte = int64_t{1} << 20;
constexpr int64_t kGigabyte = int64_t{1} << 30;

struct LargeFileRecord {
    std::string head;
    int64_t size = 0;   // of the whole file, head and tail included (at least those)
    char fill = '\0';
    std::string tail = {};   // the file's last bytes, after the fill
};

inline void WriteLargeFile(const std::string& path, const LargeFileRecord& shape)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(static_cast<ssize_t>(shape.head.size()), ::write(fd, shape.head.data(), shape.head.size()));
    const int64_t tailAt =
        std::max(shape.size - static_cast<int64_t>(shape.tail.size()), static_cast<int64_t>(shape.head.size()));
    if (shape.fill != '\0') {
        const std::string piece(1 << 20, shape.fill);
        for (int64_t left = tailAt - static_cast<int64_t>(shape.head.size()); left > 0;) {
            const size_t n = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(piece.size())));
            ASSERT_EQ(static_cast<ssize_t>(n), ::write(fd, piece.data(), n));
            left -= static_cast<int64_t>(n);
        }
    }
    ASSERT_EQ(tailAt, ::lseek(fd, tailAt, SEEK_SET));
    ASSERT_EQ(static_cast<ssize_t>(shape.tail.size()), ::write(fd, shape.tail.data(), shape.tail.size()));
    ASSERT_EQ(0, ::ftruncate(fd, tailAt + static_cast<int64_t>(shape.tail.size())));
    ::close(fd);
}

}  // namespace tw::test

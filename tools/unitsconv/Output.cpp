/*
 * Collects output in a heap buffer and hands it to a file descriptor when room runs out, on Flush
 * or at destruction. Both Put overloads reserve room, fill it and commit the length. The first
 * write error ends all further writing, yet Flush still empties the buffer, so callers may go on.
 */
#include "Output.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace unitsconv {
namespace {
const size_t kMaxWrite = size_t(1) << 30;
}  // namespace

Output::Output(int fd, size_t capacity)
    : m_fd(fd), m_buffer(new char[capacity]), m_capacity(capacity) {}

Output::~Output() {
    Flush();
}

void Output::Put(std::string_view text) {
    char* room = Reserve(text.size());
    if (!text.empty())
        memcpy(room, text.data(), text.size());
    Commit(text.size());
}

void Output::Put(char c) {
    *Reserve(1) = c;
    Commit(1);
}

char* Output::Reserve(size_t size) {
    if (size > m_capacity - m_used) {
        Flush();
        // Nothing is pending after the flush, so a larger block replaces the old one without
        // copying; pointers from earlier calls end with it.
        if (size > m_capacity) {
            m_buffer.reset(new char[size]);
            m_capacity = size;
        }
    }
    return m_buffer.get() + m_used;
}

bool Output::Flush() {
    const char* data = m_buffer.get();
    size_t left = m_used;
    m_used = 0;
    while (left > 0 && m_error == 0) {
        // At most 1 GiB a call: Windows counts the bytes of write() in an unsigned int.
        const size_t chunk = left < kMaxWrite ? left : kMaxWrite;
        const ssize_t written = write(m_fd, data, static_cast<unsigned>(chunk));
        if (written < 0) {
            if (errno != EINTR)
                m_error = errno;
            continue;
        }
        // write may take fewer bytes than asked; the next round sends the rest.
        data += written;
        left -= static_cast<size_t>(written);
    }
    return m_error == 0;
}

bool SameDestination(const Output& a, const Output& b) {
#if defined(_WIN32)
    // No file identity to compare there.
    (void)a;
    (void)b;
    return false;
#else
    struct stat first, second;
    if (fstat(a.Fd(), &first) != 0 || fstat(b.Fd(), &second) != 0)
        return false;
    // Inode numbers are unique only within one device, so both must match.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#endif
}

}  // namespace unitsconv

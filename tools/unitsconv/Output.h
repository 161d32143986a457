// The tool's writer: buffered output on a file descriptor that remembers its
// first error, so a closed pipe or a full disk is reported, never ignored.
#ifndef UNITSCONV_OUTPUT_H
#define UNITSCONV_OUTPUT_H

#include <stddef.h>

#include <memory>
#include <string_view>

namespace unitsconv {

/// A buffered writer on a file descriptor. Remembers the first write error;
/// writes nothing more after it.
class Output {
public:
    explicit Output(int fd, size_t capacity = 1 << 16);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Put(std::string_view text);
    void Put(char c);
    /// Room for at least `size` characters; Commit(n) keeps the first n.
    char* Reserve(size_t size);
    void Commit(size_t size) { m_used += size; }
    size_t Pending() const { return m_used; }

    /// Writes what is buffered; false once any write has failed.
    bool Flush();
    bool Failed() const { return m_error != 0; }
    int Fd() const { return m_fd; }
    int Error() const { return m_error; }

private:
    int m_fd;
    // Left uninitialised: a one-line answer touches one page of it, not all.
    std::unique_ptr<char[]> m_buffer;
    size_t m_capacity;
    size_t m_used = 0;
    int m_error = 0;
};

/// True when both write to one file, pipe or terminal.
bool SameDestination(const Output& a, const Output& b);

}  // namespace unitsconv

#endif

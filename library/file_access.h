#pragma once
// The few file operations the library's reading and writing share, on POSIX descriptors so that
// every error is seen with its reason.

#include <cstddef>
#include <string>

// Opens path for reading. Only a regular file is opened: a folder, a FIFO or a device is refused
// without waiting for a writer. Returns the descriptor, or -1 with the reason.
int OpenRegularFile(const std::string& path, std::string& reason);
// Reads until size bytes are read or the file ends; returns the bytes read, or -1 on an error.
long ReadFull(int fd, void* bytes, std::size_t size);
// Writes all bytes; false on the first failed write, with errno set.
bool WriteAll(int fd, const void* bytes, std::size_t size);
// The whole of a regular file; false with "cannot open PATH: ..." or "cannot read PATH: ...".
bool ReadWholeFile(const std::string& path, std::string& text, std::string& reason);

#pragma once
// The file operations every file of the program shares, on POSIX descriptors so that every error
// is seen with its reason: the regular-file read and the durable replacement of a file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

// Opens path for reading. Only a regular file is opened: a folder, a FIFO or a device is refused
// without waiting for a writer. Returns the descriptor, or -1 with the reason and errno set (ENOENT
// only where nothing is at path).
int OpenRegularFile(const std::string& path, std::string& reason);
// Reads until size bytes are read or the file ends; returns the bytes read, or -1 on an error.
long ReadFull(int fd, void* bytes, std::size_t size);
// Writes all bytes; false on the first failed write, with errno set.
bool WriteAll(int fd, const void* bytes, std::size_t size);
// The rest of an open file from where it stands; false on a read error, with errno set.
bool ReadRest(int fd, std::string& text);
// The whole of a regular file; false with "cannot open PATH: ..." or "cannot read PATH: ...".
bool ReadWholeFile(const std::string& path, std::string& text, std::string& reason);

struct TWriteOutcome {
    bool Sound = true;
    std::string Reason; // what failed, when not sound
};

// "WHAT: the reason of error".
TWriteOutcome Failure(const std::string& what, int error);

// A file made by this call, under the first of the names nameOf(0) to nameOf(99) that did not
// exist before; -1 with errno set when there is none.
int CreateUnderFreeName(const std::function<std::string(int attempt)>& nameOf, std::string& name);

// The file a save replaces: path itself, or the end of its chain of symbolic links, so that the
// links stay.
std::filesystem::path ResolveLinks(std::filesystem::path path, std::error_code& error);

// Writes the new contents at a descriptor; false on the first failed write, with errno set.
using TWriter = std::function<bool(int fd)>;
// Given the new file, written and flushed, open for reading and writing, before it takes the
// file's name: the caller learns what it wrote from the bytes themselves.
using TWritten = std::function<void(int fd)>;

// Replaces the file at path (through symbolic links, the file they lead to) with what write writes,
// keeping the old file's owner, group and permissions where it may. Anything but a regular file in
// its place is refused. Afterwards the file holds the new contents or, on failure, what it held
// before. written, when given, sees the new file before it takes the name.
TWriteOutcome ReplaceFile(const std::string& path, const TWriter& write, const TWritten& written = {});

// ReplaceFile with bytes as the new contents.
TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes);

// Makes a file at path holding bytes where nothing is there yet, not even a dangling link: it is
// written and flushed unnamed (or under a temporary name) in path's folder, then linked to path,
// so that path never holds part of it, even after a kill. Sound, and nothing made, where something
// is at path already.
TWriteOutcome CreateWhereMissing(const std::string& path, std::string_view bytes);
// The same with the permission bits mode, the umask aside; where something is at path already,
// existed is set and nothing is made.
TWriteOutcome CreateWhereMissing(const std::string& path, std::string_view bytes, mode_t mode, bool& existed);

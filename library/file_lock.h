#pragma once
// The advisory lock that the programs writing a file take from the check of what the file holds to
// the end of its replacement, so that two of them never both replace it on the strength of one
// check. It is a flock on a lock file beside the file, ".NAME.lock": the file itself is replaced by
// a rename at each save, and a lock on it would stay with the old one. flock, not a byte-range
// lock, as it needs only a read-only open: a lock file made by another user can be locked by every
// user who may read it. The kernel drops the lock when its holder ends, however it ends.

#include <string>

class TFileLock {
public:
    enum class TStatus {
        Held,
        // Another program held it for the whole wait.
        Busy,
        // The file system has no working locks, or no lock file can be had: writers go on unlocked.
        Unsupported,
    };

    // Takes the lock of the file at path (through symbolic links, of the file they lead to),
    // trying for about two seconds while another program holds it.
    explicit TFileLock(const std::string& path);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    TStatus Status() const { return LockStatus; }
    // "NAME is being saved by another program; try again", NAME the file's own name.
    static std::string BusyReason(const std::string& path);

private:
    int Fd = -1;
    TStatus LockStatus = TStatus::Unsupported;
};

#pragma once
// Copying one user file into a folder of the store, so that a record committed
// afterwards never names a missing or truncated file.
//
// The source is opened once (O_RDONLY|O_NOFOLLOW|O_CLOEXEC|O_NONBLOCK, so a
// link or a pipe never blocks or redirects the read) and checked with fstat;
// the bytes come from that descriptor, so a file swapped in after the check is
// never read. The copy is created with O_CREAT|O_EXCL (never replacing
// anything), flushed, closed (checked), and its folder flushed. Any failure
// removes the copy: no partial file remains.
//
// Any thread; no lock. Failures: TaskStoreError::notRegularFile(name) for a
// source that is a link, a folder or anything but a regular file; PosixError
// for everything else (a missing source included).

#include <string>

namespace corvane {

// Copies the regular file at source to destination (a path whose folder
// exists), then flushes the copy and that folder. The copy keeps the source's
// read and write permission bits, never execute bits.
void copyFileExclusively(const std::string& source, const std::string& destination);

} // namespace corvane

#pragma once
// The integrity check of stored files: a trailer after the stored value,
//   "MHck", the value's length (4 bytes, big-endian), the MD5 of the value (16 bytes).
// The value ends itself, and readers ignore what follows it, so a file with a trailer still reads
// in builds that know nothing of it, and a file from such a build (no trailer) still reads here.
// The trailer sits at the very end of the file, so a damaged length inside the value cannot hide
// it: any changed byte of the value, or a file cut short, shows as a mismatch.
#include <string>
#include <string_view>

namespace DataManagement {

// Appends the trailer of `bytes` to them.
void AppendChecksum(std::string& bytes);

enum class ChecksumState {
    Absent,    // no trailer: an older file, to be read as it is
    Matches,   // the value is exactly what was written
    Mismatch,  // the file was changed or cut after it was written: damaged
};

// Looks for the trailer at the end of `file`. With Absent or Matches, `value` is the part to read
// (the whole file, or what precedes the trailer); with Mismatch, `why` says what does not match.
ChecksumState CheckChecksum(std::string_view file, std::string_view& value, std::string& why);

}  // namespace DataManagement

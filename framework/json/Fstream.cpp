/*
 * Reads and writes numbers and text at absolute byte offsets through one C file handle. SetFstream
 * checks the mode and access, picks the fopen mode and records the append floor. Reads and writes
 * then pass through Ready, which checks the handle and offset and positions the file, so no call
 * depends on where the previous one stopped. WriteBytes flushes before it reports success, and
 * ReadBytes zero-fills its buffer, so a failed numeric read yields 0. The stream owns the handle
 * until End, a move or destruction.
 */
#include "framework/json/Fstream.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"

namespace Tsrn {
namespace {

void Fail(const char* call, const std::string& path, std::string_view why) {
    engine::Debug::LogError(std::string("Fstream.") + call + " " + path + ": " + std::string(why));
}

template <class N>
void ToLittle(N v, unsigned char* out) {
    // Shifting an unsigned copy keeps the byte order independent of the host: 0x01020304 is stored
    // as 04 03 02 01.
    auto u = static_cast<std::make_unsigned_t<N>>(v);
    for (std::size_t i = 0; i < sizeof(N); ++i) out[i] = static_cast<unsigned char>(u >> (8 * i));
}
template <class N>
N FromLittle(const unsigned char* in) {
    std::make_unsigned_t<N> u = 0;
    for (std::size_t i = 0; i < sizeof(N); ++i) u |= static_cast<std::make_unsigned_t<N>>(in[i]) << (8 * i);
    // The cast restores the sign: bytes FF FF read as a 16-bit value give -1.
    return static_cast<N>(u);
}

}  // namespace

// The source gives up its handle, so its destructor does not close the file taken over here.
Fstream::Fstream(Fstream&& other) noexcept
    : fileStream_(std::exchange(other.fileStream_, nullptr)),
      path_(std::move(other.path_)),
      appendFloor_(other.appendFloor_) {}

Fstream& Fstream::operator=(Fstream&& other) noexcept {
    if (this != &other) {
        // Closes the file held so far before taking the other one; the self-test above keeps this
        // from closing the handle being moved.
        End();
        fileStream_ = std::exchange(other.fileStream_, nullptr);
        path_ = std::move(other.path_);
        appendFloor_ = other.appendFloor_;
    }
    return *this;
}

bool Fstream::SetFstream(const std::string& path, FileMode fileMode, FileAccess fileAccess) {
    End();  // the old handle would leak otherwise
    path_ = path;
    // Clears a floor left by an earlier append-mode file.
    appendFloor_ = -1;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    const bool canWrite = fileAccess != FileAccess::Read;
    if (!canWrite && fileMode != FileMode::Open && fileMode != FileMode::OpenOrCreate) {
        Fail("SetFstream", path, "this mode needs write access");
        return false;
    }
    if (fileMode == FileMode::Append && fileAccess != FileAccess::Write) {
        Fail("SetFstream", path, "append mode takes write access only");
        return false;
    }
    if ((fileMode == FileMode::Open || fileMode == FileMode::Truncate) && !exists) {
        Fail("SetFstream", path, "the file does not exist");
        return false;
    }
    if (fileMode == FileMode::CreateNew && exists) {
        Fail("SetFstream", path, "the file already exists");
        return false;
    }
    const char* how = nullptr;
    switch (fileMode) {
        // The x makes fopen itself refuse an existing file, in case one appears after the exists
        // test.
        case FileMode::CreateNew: how = "w+xb"; break;
        case FileMode::Create:
        case FileMode::Truncate: how = "w+b"; break;
        case FileMode::Open:
        case FileMode::OpenOrCreate:
        // Append uses r+b and not a C append mode, which would send each write to the end and
        // ignore the offset.
        case FileMode::Append: how = exists ? (canWrite ? "r+b" : "rb") : "w+b"; break;
    }
    if (!exists && !canWrite) {
        // Open-or-create for reading: make the empty file, then read it.
        if (std::FILE* made = std::fopen(path.c_str(), "wb")) std::fclose(made);
        how = "rb";
    }
    fileStream_ = std::fopen(path.c_str(), how);
    if (fileStream_ == nullptr) {
        Fail("SetFstream", path, std::strerror(errno));
        return false;
    }
    // Taken once the file is open: 0 for a new file, the old size otherwise.
    if (fileMode == FileMode::Append) appendFloor_ = Length();
    return true;
}

std::int64_t Fstream::Length() const {
    if (fileStream_ == nullptr) return 0;
    // Buffered bytes are pushed out first, since the size is asked of the file system and not of
    // the stream.
    std::fflush(fileStream_);
    std::error_code ec;
    auto size = std::filesystem::file_size(path_, ec);
    if (!ec) return static_cast<std::int64_t>(size);
    long here = std::ftell(fileStream_);
    std::fseek(fileStream_, 0, SEEK_END);
    long end = std::ftell(fileStream_);
    // The fallback measures by seeking, so it puts the position back.
    std::fseek(fileStream_, here, SEEK_SET);
    return end < 0 ? 0 : end;
}

bool Fstream::Ready(const char* call, std::int64_t seek) {
    if (fileStream_ == nullptr) {
        Fail(call, path_, "no file is open");
        return false;
    }
    if (seek < 0) {
        Fail(call, path_, "negative offset");
        return false;
    }
    // This seek also meets the C rule that an update stream be repositioned between a write and a
    // following read.
    if (std::fseek(fileStream_, static_cast<long>(seek), SEEK_SET) != 0) {
        Fail(call, path_, std::strerror(errno));
        return false;
    }
    return true;
}

bool Fstream::WriteBytes(const char* call, const void* bytes, std::size_t count, std::int64_t seek) {
    if (!Ready(call, seek)) return false;
    // With a file opened at 100 bytes, offset 99 is refused and 100 accepted.
    if (appendFloor_ >= 0 && seek < appendFloor_) {
        Fail(call, path_, "an append-mode file is written only past its old end");
        return false;
    }
    // The bytes are buffered: a full disk shows only when they are flushed.
    if ((count > 0 && std::fwrite(bytes, 1, count, fileStream_) != count) || std::fflush(fileStream_) != 0) {
        Fail(call, path_, std::string("write failed: ") + std::strerror(errno));
        // Drops the sticky error flag, so a later call starts fresh.
        std::clearerr(fileStream_);
        return false;
    }
    return true;
}

std::size_t Fstream::ReadBytes(const char* call, void* bytes, std::size_t count, std::int64_t seek) {
    // Zeros first: a 4-byte read that finds just 34 12 before the end gives 0x1234.
    std::memset(bytes, 0, count);
    if (!Ready(call, seek)) return 0;
    return std::fread(bytes, 1, count, fileStream_);
}

void Fstream::WriteInt(std::int32_t num, std::int64_t seek) {
    unsigned char b[4];
    ToLittle(num, b);
    WriteBytes("WriteInt", b, sizeof b, seek);
}
std::int32_t Fstream::ReadInt(std::int64_t seek) {
    unsigned char b[4];
    ReadBytes("ReadInt", b, sizeof b, seek);
    return FromLittle<std::int32_t>(b);
}
void Fstream::WriteShort(std::int32_t num, std::int64_t seek) {
    unsigned char b[2];
    // 70000 keeps its low 16 bits and is stored as 4464.
    ToLittle(static_cast<std::int16_t>(num & 0xFFFF), b);
    WriteBytes("WriteShort", b, sizeof b, seek);
}
std::int16_t Fstream::ReadShort(std::int64_t seek) {
    unsigned char b[2];
    ReadBytes("ReadShort", b, sizeof b, seek);
    return FromLittle<std::int16_t>(b);
}
void Fstream::WriteByte(std::int32_t num, std::int64_t seek) {
    unsigned char b = static_cast<unsigned char>(num & 0xFF);
    WriteBytes("WriteByte", &b, 1, seek);
}
std::uint8_t Fstream::ReadByte(std::int64_t seek) {
    unsigned char b = 0;
    ReadBytes("ReadByte", &b, 1, seek);
    return b;
}
void Fstream::WriteChar(char16_t c, std::int64_t seek) {
    unsigned char b = static_cast<unsigned char>(c & 0xFF);
    WriteBytes("WriteChar", &b, 1, seek);
}
char16_t Fstream::ReadChar(std::int64_t seek) {
    unsigned char b = 0;
    ReadBytes("ReadChar", &b, 1, seek);
    return static_cast<char16_t>(b);
}
void Fstream::WriteFloat(float num, std::int64_t seek) {
    unsigned char b[4];
    // The bit pattern is stored unchanged: 1.0f is 0x3F800000, written 00 00 80 3F.
    ToLittle(std::bit_cast<std::uint32_t>(num), b);
    WriteBytes("WriteFloat", b, sizeof b, seek);
}
float Fstream::ReadFloat(std::int64_t seek) {
    unsigned char b[4];
    ReadBytes("ReadFloat", b, sizeof b, seek);
    return std::bit_cast<float>(FromLittle<std::uint32_t>(b));
}

bool Fstream::WriteString(std::string_view str, std::int64_t seek) {
    return WriteBytes("WriteString", str.data(), str.size(), seek);
}
bool Fstream::WriteString(std::string_view str, std::int64_t seek, std::int64_t length) {
    if (length < 0 || static_cast<std::uint64_t>(length) > str.size()) {
        Fail("WriteString", path_, "length " + engine::text::ToString(length) + " is outside the text's " +
                                       engine::text::ToString(static_cast<std::uint64_t>(str.size())) + " bytes");
        return false;
    }
    return WriteBytes("WriteString", str.data(), static_cast<std::size_t>(length), seek);
}

std::string Fstream::ReadString(std::int64_t seek, std::int64_t length) {
    if (length <= 0) return {};
    if (fileStream_ == nullptr || seek < 0) {
        // Called for its error message; one of the two conditions makes it fail.
        Ready("ReadString", seek);
        return {};
    }
    // Never more than the file holds past `seek` is read; the rest of the buffer is zeros.
    std::string out(static_cast<std::size_t>(length), '\0');
    std::int64_t available = Length() - seek;
    std::size_t want = available <= 0 ? 0 : static_cast<std::size_t>(std::min(available, length));
    if (want > 0) ReadBytes("ReadString", out.data(), want, seek);
    return out;
}

std::string Fstream::ReadString(std::int64_t seek) {
    if (!Ready("ReadString", seek)) return {};
    const std::int64_t length = Length();
    std::int64_t count = 0;
    std::vector<char> chunk(4096);
    std::int64_t at = seek;
    while (at < length) {
        std::size_t n = ReadBytes("ReadString", chunk.data(),
                                  static_cast<std::size_t>(std::min<std::int64_t>(chunk.size(), length - at)), at);
        // A read that yields nothing ends the scan, which would otherwise repeat at the same
        // offset.
        if (n == 0) break;
        const void* zero = std::memchr(chunk.data(), 0, n);
        if (zero != nullptr) {
            // For the bytes abc, zero, def the count stops at 3 and the second read returns abc.
            count += static_cast<const char*>(zero) - chunk.data();
            break;
        }
        count += static_cast<std::int64_t>(n);
        at += static_cast<std::int64_t>(n);
    }
    return ReadString(seek, count);
}

void Fstream::End() {
    if (fileStream_ != nullptr) std::fclose(fileStream_);
    // Nulling the handle makes a second End, such as the destructor's, do nothing.
    fileStream_ = nullptr;
}

}  // namespace Tsrn

#pragma once
// A random-access binary file in which every read and write names its absolute byte offset from the start.
// Numbers are little-endian, float IEEE 754 single; texts UTF-8 without a byte-order mark, length prefix or
// terminator. A file that cannot be opened, and any operation on a closed stream or at a negative offset, logs an
// error naming the call and gives 0 / an empty text / false. One thread at a time; other openers may share the file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace Tsrn {

// The numbers are the runtime's own.
enum class FileMode { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };
enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

class Fstream {
public:
    Fstream() = default;
    Fstream(const std::string& path, FileMode fileMode) { SetFstream(path, fileMode); }
    Fstream(const std::string& path, FileMode fileMode, FileAccess fileAccess) {
        SetFstream(path, fileMode, fileAccess);
    }
    Fstream(const Fstream&) = delete;
    Fstream& operator=(const Fstream&) = delete;
    Fstream(Fstream&& other) noexcept;
    Fstream& operator=(Fstream&& other) noexcept;
    ~Fstream() { End(); }

    // Read and write access. A file already held is closed first.
    bool SetFstream(const std::string& path, FileMode fileMode) {
        return SetFstream(path, fileMode, FileAccess::ReadWrite);
    }
    bool SetFstream(const std::string& path, FileMode fileMode, FileAccess fileAccess);
    bool IsOpen() const { return fileStream_ != nullptr; }
    // The file's current length in bytes (0 when closed).
    std::int64_t Length() const;

    void WriteInt(std::int32_t num, std::int64_t seek);
    std::int32_t ReadInt(std::int64_t seek);
    void WriteShort(std::int32_t num, std::int64_t seek);  // the low 16 bits
    std::int16_t ReadShort(std::int64_t seek);
    void WriteByte(std::int32_t num, std::int64_t seek);   // the low 8 bits
    std::uint8_t ReadByte(std::int64_t seek);
    void WriteChar(char16_t c, std::int64_t seek);         // the low 8 bits of the character
    char16_t ReadChar(std::int64_t seek);
    void WriteFloat(float num, std::int64_t seek);
    float ReadFloat(std::int64_t seek);

    // False, with a logged error, when the bytes did not reach the file.
    bool WriteString(std::string_view str, std::int64_t seek);
    // The first `length` bytes of `str`; a length outside 0..size writes nothing and logs an error.
    bool WriteString(std::string_view str, std::int64_t seek, std::int64_t length);
    // Exactly `length` bytes: those past the end of the file are zero bytes in the result.
    std::string ReadString(std::int64_t seek, std::int64_t length);
    // From `seek` up to the first zero byte or the end of the file.
    std::string ReadString(std::int64_t seek);
    std::string ReadString() { return ReadString(0); }

    void End();

private:
    bool Ready(const char* call, std::int64_t seek);
    bool WriteBytes(const char* call, const void* bytes, std::size_t count, std::int64_t seek);
    std::size_t ReadBytes(const char* call, void* bytes, std::size_t count, std::int64_t seek);

    std::FILE* fileStream_ = nullptr;
    std::string path_;
    std::int64_t appendFloor_ = -1;  // in append mode, nothing may be written before the length it opened with
};

}  // namespace Tsrn

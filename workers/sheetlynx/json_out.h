#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace sheetlynx {

// Compact JSON written into a growing buffer that is flushed to a stream
// (or kept, when no stream is given). Strings must be valid UTF-8; they are
// written as UTF-8 with the standard escapes.
class JsonOut
{
public:
    explicit JsonOut(std::FILE *stream = nullptr);

    void Raw(std::string_view text)
    {
        std::memcpy(Room(text.size()), text.data(), text.size());
        m_size += text.size();
        MaybeFlush();
    }
    void String(std::string_view text) { Commit(PutString(Room(StringRoom(text)), text)); }
    void Key(std::string_view key);  // "key":
    void Number(double value) { Commit(PutNumber(Room(kNumberRoom), value)); }
    void Unsigned(uint64_t value) { Commit(PutUnsigned(Room(kUnsignedRoom), value)); }

    // Writing in place, for callers that put several values at once: Room
    // for what they write, the Put functions, then Commit with the end.
    static constexpr size_t kNumberRoom = 64;
    static constexpr size_t kUnsignedRoom = 24;
    static size_t StringRoom(std::string_view text) { return text.size() * 6 + 2; }
    char *Room(size_t bytes)
    {
        if (m_capacity - m_size < bytes)
            Grow(bytes);
        return m_data.get() + m_size;
    }
    void Commit(char *end)
    {
        m_size = static_cast<size_t>(end - m_data.get());
        MaybeFlush();
    }
    template <size_t N>
    static char *PutRaw(char *out, const char (&text)[N])
    {
        std::memcpy(out, text, N - 1);
        return out + N - 1;
    }
    static char *PutUnsigned(char *out, uint64_t value);  // decimal, as std::to_chars writes it
    static char *PutNumber(char *out, double value);  // shortest round-trip form; null when not finite
    static char *PutString(char *out, std::string_view text);
    void Boolean(bool value) { Raw(value ? "true" : "false"); }
    void Null() { Raw("null"); }

    // Writes what is buffered; false once any write to the stream failed.
    bool Flush();
    bool Ok() const { return m_ok; }
    std::string_view Text() const { return std::string_view(m_data.get(), m_size); }

private:
    void Grow(size_t bytes);
    void MaybeFlush()
    {
        if (m_stream && m_size >= kFlushBytes)
            Flush();
    }

    static constexpr size_t kFlushBytes = 1 << 18;

    std::FILE *m_stream;
    std::unique_ptr<char[]> m_data;
    size_t m_size = 0;
    size_t m_capacity = 0;
    bool m_ok = true;
};

} // namespace sheetlynx

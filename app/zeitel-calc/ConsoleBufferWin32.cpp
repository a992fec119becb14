#include "app/zeitel-calc/ConsoleBufferWin32.h"

#include "framework/shared/Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstddef>

namespace {

// The length of text's longest prefix that ends on a character boundary:
// an unfinished sequence at the end waits for its remaining bytes.
std::size_t CompleteLength(const std::string& text) {
    std::size_t lead = text.size();
    for (std::size_t back = 0; back < 4 && lead > 0; ++back) {
        --lead;
        const auto byte = static_cast<unsigned char>(text[lead]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead comes earlier
        const std::size_t length = (byte & 0xE0) == 0xC0   ? 2
                                   : (byte & 0xF0) == 0xE0 ? 3
                                   : (byte & 0xF8) == 0xF0 ? 4
                                                           : 1;
        return lead + length > text.size() ? lead : text.size();
    }
    return text.size(); // nothing but continuation bytes: malformed, written as they are
}

// Malformed bytes become replacement characters.
bool WriteUtf8(void* console, const char* bytes, std::size_t count) {
    if (count == 0)
        return true;
    const std::wstring wide = ToUtf16(std::string(bytes, count));
    const wchar_t* next = wide.data();
    DWORD left = static_cast<DWORD>(wide.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(console, next, left, &written, nullptr) || written == 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

} // namespace

// The end of the output: an unfinished character is written as it is
// rather than lost.
ConsoleBuffer::~ConsoleBuffer() {
    if (WriteComplete())
        WriteUtf8(m_console, m_pending.data(), m_pending.size());
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(ch) : traits_type::eof();
    m_pending += traits_type::to_char_type(ch);
    return WriteComplete() ? ch : traits_type::eof();
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
    m_pending.append(text, static_cast<std::size_t>(count));
    return WriteComplete() ? count : 0;
}

int ConsoleBuffer::sync() {
    return WriteComplete() ? 0 : -1;
}

bool ConsoleBuffer::WriteComplete() {
    const std::size_t complete = CompleteLength(m_pending);
    const bool written = WriteUtf8(m_console, m_pending.data(), complete);
    m_pending.erase(0, complete);
    return written;
}

#pragma once

// Windows: a stream buffer that writes UTF-8 text to a console as UTF-16
// (WriteConsoleW), so that the console shows every character whatever its
// code page. The C runtime would hand a console the bytes of a character
// one at a time, and each would show as a character of its own.
//
// A character split across two writes waits in the buffer for its rest;
// one still unfinished at the end is written as it stands.

#include <streambuf>
#include <string>

class ConsoleBuffer : public std::streambuf {
public:
    // console: the console's output handle (a HANDLE).
    explicit ConsoleBuffer(void* console) : m_console(console) {}
    ~ConsoleBuffer() override;
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void* m_console;
    std::string m_pending;

    bool WriteComplete();
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes read as typed values, front to back. Once the bytes are
// used up every read answers zero (or the empty text), so a target never
// needs to check how much is left.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_pos >= m_size; }
    std::uint8_t Byte();
    std::uint16_t Half();
    std::uint32_t Word();
    std::uint64_t Quad();
    // Any bit pattern: NaNs with payloads, infinities, subnormals, -0.
    double Double();
    // Up to maxLength bytes, the length taken from the next byte.
    std::string Text(std::size_t maxLength);
    std::string Rest();

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

#include "fuzz/FuzzInput.h"

#include "core/FloatConversion.h"

#include <algorithm>

std::uint8_t FuzzInput::Byte() {
    return Empty() ? 0 : m_data[m_pos++];
}

std::uint16_t FuzzInput::Half() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
}

std::uint32_t FuzzInput::Word() {
    const std::uint32_t low = Half();
    return low | (static_cast<std::uint32_t>(Half()) << 16);
}

std::uint64_t FuzzInput::Quad() {
    const std::uint64_t low = Word();
    return low | (static_cast<std::uint64_t>(Word()) << 32);
}

double FuzzInput::Double() {
    return BitCast<double>(Quad());
}

std::string FuzzInput::Text(std::size_t maxLength) {
    const std::size_t wanted = std::min<std::size_t>(Byte(), maxLength);
    const std::size_t length = std::min(wanted, m_size - std::min(m_pos, m_size));
    std::string text(reinterpret_cast<const char*>(m_data + m_pos), length);
    m_pos += length;
    return text;
}

std::string FuzzInput::Rest() {
    if (Empty())
        return {};
    std::string text(reinterpret_cast<const char*>(m_data + m_pos), m_size - m_pos);
    m_pos = m_size;
    return text;
}

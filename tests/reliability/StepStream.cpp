#include "tests/reliability/StepStream.h"

#include "fuzz/FuzzInput.h"
#include "fuzz/WindowSteps.h"

const ScriptStep& StepStream::Next() {
    while (m_next >= m_steps.size()) {
        Drop();
        for (std::uint8_t& b : m_bytes)
            b = static_cast<std::uint8_t>(m_random());
        FuzzInput in(m_bytes.data(), m_bytes.size());
        while (!in.Empty())
            DrawSteps(in, m_steps);
    }
    return m_steps[m_next++];
}

void StepStream::Drop() {
    std::vector<ScriptStep>().swap(m_steps);
    m_next = 0;
}

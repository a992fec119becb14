#include "framework/win32/native/NativeFonts.h"

#include <windows.h>

#include <map>
#include <utility>

namespace {

bool SameFace(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool IsOneOf(const std::wstring& face, const std::vector<std::wstring>& faces) {
    for (const std::wstring& known : faces)
        if (SameFace(face, known))
            return true;
    return false;
}

// A memory DC with the face selected, for the questions below.
class FaceProbe {
public:
    explicit FaceProbe(const std::wstring& face) : m_dc(CreateCompatibleDC(nullptr)) {
        LOGFONTW lf = {};
        lf.lfHeight = -16;
        lf.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
        m_font = CreateFontIndirectW(&lf);
        if (m_dc && m_font)
            m_previous = SelectObject(m_dc, m_font);
    }
    ~FaceProbe() {
        if (m_previous)
            SelectObject(m_dc, m_previous);
        if (m_font)
            DeleteObject(m_font);
        if (m_dc)
            DeleteDC(m_dc);
    }
    FaceProbe(const FaceProbe&) = delete;
    FaceProbe& operator=(const FaceProbe&) = delete;

    HDC Dc() const { return m_previous ? m_dc : nullptr; }

    // The font mapper gives a face that is not installed another one, and
    // says which: asking costs a font, not an enumeration of them all.
    bool IsFace(const std::wstring& face) const {
        wchar_t actual[LF_FACESIZE] = {};
        return Dc() && GetTextFaceW(m_dc, LF_FACESIZE, actual) > 0 && SameFace(face, actual);
    }

    bool Covers(const std::vector<std::wstring>& texts) const;

private:
    HDC m_dc;
    HFONT m_font = nullptr;
    HGDIOBJ m_previous = nullptr;
};

bool FaceProbe::Covers(const std::vector<std::wstring>& texts) const {
    if (!Dc())
        return false;
    for (const std::wstring& text : texts) {
        std::wstring shown;
        for (const wchar_t unit : text)
            if (unit >= 0x20)
                shown += unit;
        if (shown.empty())
            continue;
        std::vector<WORD> glyphs(shown.size());
        const DWORD done = GetGlyphIndicesW(m_dc, shown.c_str(), static_cast<int>(shown.size()),
                                            glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
        if (done == GDI_ERROR)
            return false;
        for (const WORD glyph : glyphs)
            if (glyph == 0xFFFF)
                return false;
    }
    return true;
}

bool Fits(const std::wstring& face, const std::vector<std::wstring>& texts) {
    if (face.empty() || face.size() >= LF_FACESIZE)
        return false;
    const FaceProbe probe(face);
    return probe.IsFace(face) && probe.Covers(texts);
}

struct Candidates {
    bool fixedPitch;
    std::vector<std::wstring> faces;
};

int CALLBACK CollectJapanese(const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM data) {
    auto* candidates = reinterpret_cast<Candidates*>(data);
    const bool fixed = (lf->lfPitchAndFamily & 0x3) == FIXED_PITCH;
    // Vertical faces ("@...") are for vertical text.
    if ((type & TRUETYPE_FONTTYPE) != 0 && fixed == candidates->fixedPitch &&
        lf->lfFaceName[0] != L'@')
        candidates->faces.emplace_back(lf->lfFaceName);
    return 1;
}

std::vector<std::wstring> InstalledJapanese(bool fixedPitch) {
    Candidates candidates{fixedPitch, {}};
    LOGFONTW lf = {};
    lf.lfCharSet = SHIFTJIS_CHARSET;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &lf, &CollectJapanese, reinterpret_cast<LPARAM>(&candidates), 0);
    ReleaseDC(nullptr, dc);
    return candidates.faces;
}

std::wstring FirstCovering(const std::vector<std::wstring>& faces,
                           const std::vector<std::wstring>& texts) {
    for (const std::wstring& face : faces)
        if (Fits(face, texts))
            return face;
    return {};
}

} // namespace

std::vector<std::wstring> NativeFonts::FixedPitchJapanese() {
    return {L"ＭＳ ゴシック", L"MS Gothic", L"Noto Sans Mono CJK JP",
            L"IPAGothic",     L"VL Gothic", L"TakaoGothic"};
}

std::vector<std::wstring> NativeFonts::ProportionalJapanese() {
    return {L"ＭＳ Ｐゴシック",  L"MS PGothic", L"Yu Gothic UI", L"Meiryo UI",   L"MS UI Gothic",
            L"Noto Sans CJK JP", L"IPAPGothic", L"VL PGothic",   L"TakaoPGothic"};
}

bool NativeFonts::IsInstalled(const std::wstring& face) {
    return Fits(face, {});
}

bool NativeFonts::Covers(const std::wstring& face, const std::vector<std::wstring>& texts) {
    return FaceProbe(face).Covers(texts);
}

bool NativeFonts::IsFixedPitch(const std::wstring& face) {
    if (SameFace(face, L"FixedSys") || IsOneOf(face, FixedPitchJapanese()))
        return true;
    if (IsOneOf(face, ProportionalJapanese()) || !IsInstalled(face))
        return false;
    FaceProbe probe(face);
    TEXTMETRICW metrics = {};
    // The bit is named the wrong way round: set means variable pitch.
    return probe.Dc() && GetTextMetricsW(probe.Dc(), &metrics) &&
           (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
}

std::wstring NativeFonts::DialogFace(const std::wstring& face,
                                     const std::vector<std::wstring>& texts) {
    // Dialogs are made again and again from the same two templates.
    static std::map<std::pair<std::wstring, std::vector<std::wstring>>, std::wstring> chosen;
    const auto key = std::make_pair(face, texts);
    if (const auto it = chosen.find(key); it != chosen.end())
        return it->second;
    std::wstring result;
    if (Fits(face, texts)) {
        result = face;
    } else {
        const bool fixed = IsFixedPitch(face);
        result = FirstCovering(fixed ? FixedPitchJapanese() : ProportionalJapanese(), texts);
        if (result.empty())
            result = FirstCovering(InstalledJapanese(fixed), texts);
        // Nothing better: the template's face and the font mapper's choice.
        if (result.empty())
            result = face;
    }
    chosen.emplace(key, result);
    return result;
}

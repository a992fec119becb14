#include "resources/Texts.h"

#include <cstddef>
#include <iterator>

namespace {

struct Row {
    TextId id;
    std::string_view japanese;
    std::string_view english;
};

// One row a text, in the order of TextId. The Japanese texts are the
// program's own, byte for byte; the English ones say the same.
constexpr Row kTexts[] = {
    {TextId::ExitQuestion, "Zeitel を終了しますか？", "Quit Zeitel?"},
    {TextId::ExitCaption, "Zeitel - 終了の確認", "Zeitel - Confirm exit"},
    {TextId::ArithmeticError, "浮動小数点演算エラーが発生しました。",
     "A floating-point arithmetic error has occurred."},
    {TextId::ArithmeticErrorCaption, "Zeitel - 浮動小数点演算エラー",
     "Zeitel - Floating-point arithmetic error"},
    {TextId::AboutCaption, "Zeitel - バージョン情報", "Zeitel - Version information"},
    {TextId::AboutGuidance,
     "使用許諾条件は付属のドキュメントをお読みください。\n"
     "ヘルプは [F1] キーを押すと表示されます。",
     "For the terms of use, read the accompanying document.\n"
     "Help is shown with the [F1] key."},
    {TextId::AboutButton, "確認", "Confirm"},
    {TextId::AboutMenuItem, "バージョン情報 (&A)...", "Version information (&A)..."},
    {TextId::OkButton, "OK", "OK"},
    {TextId::CancelButton, "キャンセル", "Cancel"},
    {TextId::HelpFailed, "ﾍﾙﾌﾟの起動に失敗しました。", "Starting help failed."},
    {TextId::CloseMenuItem, "閉じる(&C)", "&Close"},
    {TextId::EndedNotice, "Zeitel を終了しました。", "Zeitel has ended."},
    {TextId::RestartButton, "Zeitel を起動する", "Start Zeitel"},
};

constexpr bool RowsInIdOrder() {
    for (std::size_t i = 0; i < std::size(kTexts); ++i)
        if (static_cast<std::size_t>(kTexts[i].id) != i)
            return false;
    return kTextCount == std::size(kTexts);
}
static_assert(RowsInIdOrder(), "kTexts must hold every TextId once, in order");

} // namespace

std::string_view LoadText(TextId id) {
    return LoadText(id, ProgramLanguage());
}

std::string_view LoadText(TextId id, Language language) {
    const Row& row = kTexts[static_cast<std::size_t>(id)];
    return language == Language::English ? row.english : row.japanese;
}

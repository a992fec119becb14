// The message-box rules every backend answers by: the queued answers a
// script gives (MessageBoxAnswers), and, for a backend that draws its own
// boxes, which box it shows (MessageBoxRules).
#include "ManagedDialog.h"

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/shared/MessageBoxRules.h"
#include "framework/types/WinDefs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Answers queued, boxes shown one after another: what each box answered
// and how many answers are left for later boxes.
struct AnswersCase {
    const char* name;
    std::vector<int> queued;
    std::vector<unsigned> boxes;
    std::vector<int> answers;
    std::size_t left;
};

void PrintTo(const AnswersCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxAnswersTable : public ::testing::TestWithParam<AnswersCase> {};

TEST_P(MessageBoxAnswersTable, Take) {
    const AnswersCase& c = GetParam();
    MessageBoxAnswers queue;
    for (const int answer : c.queued)
        queue.Queue(answer);
    std::vector<int> answers;
    for (const unsigned type : c.boxes)
        answers.push_back(queue.Take(type | MB_ICONQUESTION));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(queue.Pending(), c.left);
}

const AnswersCase kAnswersCases[] = {
    {"NothingQueuedGivesTheFirstButton",
     {},
     {MB_OK, MB_OKCANCEL, MB_YESNO, MB_RETRYCANCEL},
     {IDOK, IDOK, IDYES, IDRETRY},
     0},
    {"AnAnswerIsTakenByABoxWithItsButton", {IDCANCEL}, {MB_OKCANCEL}, {IDCANCEL}, 0},
    {"AnAnswerWaitsForABoxWithItsButton",
     {IDCANCEL},
     {MB_OK, MB_YESNO, MB_OKCANCEL},
     {IDOK, IDYES, IDCANCEL},
     0},
    {"AnswersAreTakenInOrder",
     {IDNO, IDCANCEL, IDOK},
     {MB_YESNOCANCEL, MB_YESNOCANCEL, MB_OK},
     {IDNO, IDCANCEL, IDOK},
     0},
    {"AnAnswerNoBoxHasStaysQueued", {IDIGNORE}, {MB_OKCANCEL, MB_OK}, {IDOK, IDOK}, 1},
    {"EveryButtonOfEachKind",
     {IDABORT, IDRETRY, IDIGNORE, IDRETRY, IDCANCEL},
     {MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE, MB_RETRYCANCEL,
      MB_RETRYCANCEL},
     {IDABORT, IDRETRY, IDIGNORE, IDRETRY, IDCANCEL},
     0},
};

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxAnswersTable, ::testing::ValuesIn(kAnswersCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MessageBoxAnswers, ButtonsDefaultFirst) {
    EXPECT_EQ(MessageBoxAnswers::Buttons(MB_OK), (std::vector<int>{IDOK}));
    EXPECT_EQ(MessageBoxAnswers::Buttons(MB_OKCANCEL | MB_ICONHAND),
              (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_EQ(MessageBoxAnswers::Buttons(MB_YESNOCANCEL),
              (std::vector<int>{IDYES, IDNO, IDCANCEL}));
    // A kind the program never asks for is OK alone.
    EXPECT_EQ(MessageBoxAnswers::Buttons(0x0Fu), (std::vector<int>{IDOK}));
}

// A drawn box: OK/Cancel or OK alone, whatever else was asked; the icon
// by the native bits; closed without a button, Cancel where it has one.
struct RulesCase {
    unsigned type;
    unsigned shown;
    BoxIcon icon;
    int dismissed;
};

class MessageBoxRulesTable : public ::testing::TestWithParam<RulesCase> {};

TEST_P(MessageBoxRulesTable, Shown) {
    const RulesCase& c = GetParam();
    EXPECT_EQ(MessageBoxRules::ShownType(c.type), c.shown);
    EXPECT_EQ(MessageBoxRules::HasCancel(c.type), c.shown == MB_OKCANCEL);
    EXPECT_EQ(MessageBoxRules::IconOf(c.type), c.icon);
    EXPECT_EQ(MessageBoxRules::DismissAnswer(c.type), c.dismissed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxRulesTable,
    ::testing::Values(RulesCase{MB_OK, MB_OK, BoxIcon::None, IDOK},
                      RulesCase{MB_OK | MB_ICONEXCLAMATION, MB_OK, BoxIcon::Exclamation, IDOK},
                      RulesCase{MB_OKCANCEL | MB_ICONQUESTION, MB_OKCANCEL, BoxIcon::Question,
                                IDCANCEL},
                      RulesCase{MB_OKCANCEL | MB_ICONHAND, MB_OKCANCEL, BoxIcon::Stop, IDCANCEL},
                      RulesCase{MB_YESNO | MB_ICONASTERISK, MB_OK, BoxIcon::Information, IDOK},
                      RulesCase{MB_YESNOCANCEL, MB_OK, BoxIcon::None, IDOK},
                      RulesCase{MB_RETRYCANCEL | 0x50u, MB_OK, BoxIcon::None, IDOK}));

TEST(MessageBoxRules, ButtonsAreNamedInTheProgramsWords) {
    EXPECT_EQ(MessageBoxRules::ButtonCaption(FrameworkText::OkButton), "OK");
    EXPECT_EQ(MessageBoxRules::ButtonCaption(FrameworkText::CancelButton), "Cancel");
    Log log;
    const LoggingApp app(log);
    EXPECT_EQ(MessageBoxRules::ButtonCaption(FrameworkText::OkButton), "Okay");
    EXPECT_EQ(MessageBoxRules::ButtonCaption(FrameworkText::CancelButton), "Never mind");
}

} // namespace

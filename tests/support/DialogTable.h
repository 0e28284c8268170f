#pragma once

#include "support/GameTest.h"
#include "ui/BaseView.h"

namespace simmer::test {

struct DialogRow {
    std::string name;
    /// Prepares whatever the dialog needs and makes it. It is called afresh for each of the dialog's buttons.
    std::function<Ref<BaseView>(GameTest&)> create;
};

inline void PrintTo(const DialogRow& row, std::ostream* out)
{
    *out << row.name;
}

/// Opens a dialog, taps each of its buttons twice, and closes it: no asset may be missing, and nothing may be
/// left behind. A file adds its dialogs with SIMMER_DIALOG_TABLE(Name, {"…", […]{…}}, …).
class DialogTable : public GameTest, public testing::WithParamInterface<DialogRow> {};

} // namespace simmer::test

#define SIMMER_DIALOG_TABLE(group, ...)                                                                                \
    INSTANTIATE_TEST_SUITE_P(group, DialogTable, testing::ValuesIn(std::vector<DialogRow>{__VA_ARGS__}),               \
                             testing::PrintToStringParamName())

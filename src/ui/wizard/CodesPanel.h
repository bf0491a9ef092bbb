// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/wizard/WizardTables.h"
#include "ui/wizard/WizardPanel.h"

class GridView;
class QCheckBox;
class QComboBox;
class TextTableModel;
struct ConversionState;

// A page of edited codes: page 2 actors, page 3 behaviors, page 4
// modifiers. Its table lists each code as found beside its edited code,
// which the user may change. The behavior and modifier pages also offer the
// output options (rounding, codes per line, display), each stored in the
// settings as soon as it is chosen; both pages show the settings as they are.
class CodesPanel : public WizardPanel
{
    Q_OBJECT
public:
    enum class Options { None, Shown };

    // `tables` and `state` must outlive the panel.
    CodesPanel(CodeKind kind, Options options, WizardTables &tables, ConversionState &state, QWidget *parent);

    // Once the tables are filled: the columns get the width their texts
    // need, the first edited code becomes current, and the options show the
    // settings.
    void setUp();
    // Shows the table again after core code changed it.
    void refresh();
    GridView *mainTable() const override { return m_grid; }
    // The edited code of table row `row` (from 1) in the page's table.
    QModelIndex editedCodeIndex(int row) const;
    // Ends a cell edit in progress, storing its text.
    void commitEdit();
    // Shows the output options as the settings hold them.
    void showOptions();

signals:
    // The user chose an output option: every copy shows it.
    void optionChosen();

private slots:
    void RoundListSelect(int index);
    void MaxLineListSelect(int index);
    void ShowConvertCBClick(bool checked);

private:
    void addOptionControls(const QString &prefix);
    void fitColumn(int column);

    ConversionState &m_state;
    TextTableModel *m_model = nullptr;
    GridView *m_grid = nullptr;
    // Only with Options::Shown.
    QComboBox *m_roundList = nullptr;
    QComboBox *m_maxLineList = nullptr;
    QCheckBox *m_showConvert = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/wizard/SessionsPage.h"
#include "ui/wizard/WizardPanel.h"

class GridView;
class QCheckBox;
class QPushButton;
class QSpinBox;
class TextTableModel;
struct ConversionState;
struct WizardTables;

// Page 1 of the wizard: the sessions table (GridUnit), with a column for the
// level of each factor, and above it the strip of factor names
// (GridFactorNames), shown while there is a factor; the factor count, the
// two file-name buttons and "Ignore Comments".
class SessionsPanel : public WizardPanel
{
    Q_OBJECT
public:
    // `tables` and `state` must outlive the panel.
    SessionsPanel(WizardTables &tables, const ConversionState &state, QWidget *parent);

    // Once the tables are filled: the columns get their starting widths, or
    // what their texts need.
    void setUp();
    // Shows the tables again after core code changed them, the factor
    // count included.
    void refresh();
    GridView *mainTable() const override { return GridUnit; }
    // Ends a cell edit in progress, storing its text.
    void commitEdits();
    // Makes the label cell of session `row` (from 1) current, with the focus.
    void selectLabel(int row);

signals:
    // Sent before a control of the page changes the tables, so that a cell
    // edit in progress, on any page, is stored first.
    void aboutToChangeTables();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void ButtonFileUnitClick();
    void ButtonFileUnitAddClick();
    void udNFacsValueChanged(int n);
    void IgnoreCommentsCBClick(bool checked);
    void GridFactorNamesDblClick();

private:
    void buildControls();
    void buildTables();
    // Applies one step of the factor count to the tables and the page.
    void udNFacsChangingEx(int n, StepDirection direction);
    void showFactorCount(int before);
    void fitSessionColumns(int first, int last);
    // Widens the wizard's window to show the whole strip.
    void FitWidth();

    WizardTables &m_tables;
    const ConversionState &m_state;
    TextTableModel *m_unitModel = nullptr;
    TextTableModel *m_factorNamesModel = nullptr;
    GridView *GridUnit = nullptr;
    GridView *GridFactorNames = nullptr;
    QObject *m_factorNamesViewport = nullptr; // watched for double clicks
    QPushButton *ButtonFileUnit = nullptr;
    QPushButton *ButtonFileUnitAdd = nullptr;
    QSpinBox *udNFacs = nullptr;
    QCheckBox *IgnoreCommentsCB = nullptr;
};

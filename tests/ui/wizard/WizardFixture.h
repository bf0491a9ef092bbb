// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A wizard over inventories that a test fills by hand, as the check would:
// the settings, the check's inventories, a scripted dialog seam and a log,
// and the window once open() made it.

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "ui/wizard/StepByStepUnit.h"

#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <memory>

struct WizardFixture
{
    TStepByStep &open()
    {
        window = std::make_unique<TStepByStep>(state, checked, dialogs, log);
        window->show();
        return *window;
    }

    // The child of the window with this object name; a warning names one
    // that is missing.
    template<typename T = QWidget>
    T *find(const QString &name) const
    {
        auto *widget = window->findChild<T *>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }

    ConversionState state;
    Inventories checked;
    ScriptedDialogs dialogs;
    RecordingLog log;
    std::unique_ptr<TStepByStep> window;
};

// Opens a cell of a table, types a text over it and stores it with Enter.
inline bool typeInto(QTableView *view, int column, int modelRow, const QString &text)
{
    const QModelIndex index = view->model()->index(modelRow, column);
    view->setCurrentIndex(index);
    view->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(index));
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view stores the text and closes the editor once the event loop runs.
    return QTest::qWaitFor([&] { return !view->indexWidget(index); });
}

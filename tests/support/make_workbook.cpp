// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the workbook a description gives (see WorkbookWriter.h):
//   make-workbook DESCRIPTION OUTPUT.xlsx
#include "support/WorkbookWriter.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Builds the workbook from the description file and writes it in one go, ending with 2 for a wrong
// number of arguments and 1 when reading, building or writing fails. The output is opened after
// the workbook is made, so a faulty description leaves a file already there untouched.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make-workbook DESCRIPTION OUTPUT.xlsx\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QString error;
    const QByteArray workbook = WorkbookWriter::Workbook(QString::fromUtf8(in.readAll()), &error);
    QFile out(args.at(2));
    if (workbook.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(workbook) != workbook.size()) {
        std::fprintf(stderr, "cannot write %s %s\n", qPrintable(args.at(2)), qPrintable(error));
        return 1;
    }
    return 0;
}

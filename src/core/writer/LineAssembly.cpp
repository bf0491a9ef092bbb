#include "core/writer/LineAssembly.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"

namespace {

void finishLine(ConversionRun &run, LineTarget &target)
{
    target.appendLine(run.LineBuffer);
    if (run.state.ShowConvert)
        run.log.append(run.LineBuffer);
}

} // namespace

void AddItem(ConversionRun &run, std::initializer_list<QStringView> parts, LineTarget &target)
{
    qsizetype length = 0;
    for (QStringView part : parts)
        length += part.size();
    if (!run.LineBuffer.isEmpty()) {
        if (run.LineBuffer.size() + 1 + length > run.MaxLineLength) {
            finishLine(run, target);
            run.LineBuffer.resize(0);
        } else {
            run.LineBuffer.append(u' ');
        }
    }
    // One size change for the whole item, then the parts copied in: they
    // are a few characters each, too short to be worth a call apiece.
    const qsizetype at = run.LineBuffer.size();
    run.LineBuffer.resize(at + length);
    char16_t *out = reinterpret_cast<char16_t *>(run.LineBuffer.data()) + at;
    for (QStringView part : parts)
        for (QChar c : part)
            *out++ = c.unicode();
}

void AddItem(ConversionRun &run, QStringView item, LineTarget &target)
{
    AddItem(run, {item}, target);
}

void FlushLine(ConversionRun &run, LineTarget &target)
{
    if (run.LineBuffer.isEmpty())
        return;
    finishLine(run, target);
    run.LineBuffer.resize(0);
}

#include "core/writer/Timeline.h"

double TimelineSeconds(QStringView timeText)
{
    const qsizetype colon = timeText.indexOf(u':');
    if (colon < 0)
        return 0;
    bool minutesOk = false;
    bool secondsOk = false;
    const double minutes = timeText.left(colon).toDouble(&minutesOk);
    const double seconds = timeText.mid(colon + 1).toDouble(&secondsOk);
    return minutesOk && secondsOk ? minutes * 60 + seconds : 0;
}

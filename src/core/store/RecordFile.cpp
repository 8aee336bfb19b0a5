/*
 * Turns a file length into a record count under a CountRule; any positive length counts as one
 * record under FirstOnly.
 */
#include "core/store/RecordFile.h"

namespace dv {

qint64 recordCount(qint64 fileLength, int recordSize, CountRule rule) {
    if (fileLength <= 0)
        return 0;
    const qint64 whole = fileLength / recordSize;
    const qint64 rest = fileLength % recordSize;
    switch (rule) {
    case CountRule::FirstOnly:
        return 1;
    case CountRule::RoundUp:
        return whole + (rest > 0 ? 1 : 0);
    case CountRule::Nearest:
        if (2 * rest > recordSize)
            return whole + 1;
        // An exact half rounds to the even count: with size 100, length 250 gives 2 and length 350
        // gives 4.
        if (2 * rest == recordSize)
            return whole + (whole % 2);
        return whole;
    }
    return whole;
}

} // namespace dv

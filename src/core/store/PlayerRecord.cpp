/*
 * Turns the 708 bytes of one roster player into named fields and back, at the offsets of the
 * layout in the header. The constructor reads every field from the bytes kept in raw, and encode
 * writes them into a copy of those same bytes.
 */
#include "core/store/PlayerRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

PlayerRecord::PlayerRecord(const QByteArray& file, qsizetype at) : raw(file, at) {
    const QByteArrayView b = raw.view();
    readText(b, 0, FirstName);
    readText(b, 25, LastName);
    readText(b, 50, JerseyNumber);
    readText(b, 54, ContactName);
    readText(b, 104, Phone);
    readText(b, 118, Address);
    readText(b, 168, PostalCode);
    readText(b, 188, City);
    readText(b, 208, BirthDate);
    readText(b, 238, Age);
    readText(b, 240, AltContact);
    readText(b, 290, AltPhone);
    JerseyIssued = i16(b, 304);
    PantsIssued = i16(b, 306);
    SocksIssued = i16(b, 308);
    CapIssued = i16(b, 310);
    BatIssued = i16(b, 312);
    BallsIssued = i16(b, 314);
    GloveIssued = i16(b, 316);
    readText(b, 318, Notes);
    readText(b, 518, Email);
    PlayerId = i16(b, 676);
}

QByteArray PlayerRecord::encode() const {
    // Starting from the bytes as read keeps the reserved spans (79, 568, 618, 668, 678) as they
    // were; a default-constructed record starts from zeros.
    QByteArray b = raw.copy();
    putText(b, 0, FirstName);
    putText(b, 25, LastName);
    putText(b, 50, JerseyNumber);
    putText(b, 54, ContactName);
    putText(b, 104, Phone);
    putText(b, 118, Address);
    putText(b, 168, PostalCode);
    putText(b, 188, City);
    putText(b, 208, BirthDate);
    putText(b, 238, Age);
    putText(b, 240, AltContact);
    putText(b, 290, AltPhone);
    putI16(b, 304, JerseyIssued);
    putI16(b, 306, PantsIssued);
    putI16(b, 308, SocksIssued);
    putI16(b, 310, CapIssued);
    putI16(b, 312, BatIssued);
    putI16(b, 314, BallsIssued);
    putI16(b, 316, GloveIssued);
    putText(b, 318, Notes);
    putText(b, 518, Email);
    putI16(b, 676, PlayerId);
    return b;
}

} // namespace dv

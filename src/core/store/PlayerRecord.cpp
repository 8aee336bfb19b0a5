#include "core/store/PlayerRecord.h"

#include "core/store/RecordCodec.h"

namespace dv {

using namespace codec;

PlayerRecord PlayerRecord::decode(QByteArrayView bytes) {
    PlayerRecord r;
    r.raw = sized(bytes, Size);
    const QByteArray& b = r.raw;
    r.FirstName = text<25>(b, 0);
    r.LastName = text<25>(b, 25);
    r.JerseyNumber = text<4>(b, 50);
    r.ContactName = text<25>(b, 54);
    r.Phone = text<14>(b, 104);
    r.Address = text<50>(b, 118);
    r.PostalCode = text<20>(b, 168);
    r.City = text<20>(b, 188);
    r.BirthDate = text<30>(b, 208);
    r.Age = text<2>(b, 238);
    r.AltContact = text<50>(b, 240);
    r.AltPhone = text<14>(b, 290);
    r.JerseyIssued = i16(b, 304);
    r.PantsIssued = i16(b, 306);
    r.SocksIssued = i16(b, 308);
    r.CapIssued = i16(b, 310);
    r.BatIssued = i16(b, 312);
    r.BallsIssued = i16(b, 314);
    r.GloveIssued = i16(b, 316);
    r.Notes = text<200>(b, 318);
    r.Email = text<50>(b, 518);
    r.PlayerId = i16(b, 676);
    return r;
}

QByteArray PlayerRecord::encode() const {
    QByteArray b = sized(raw, Size);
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

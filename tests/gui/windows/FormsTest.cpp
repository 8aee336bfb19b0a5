#include "gui/support/ShellFixture.h"

#include <QPointer>

using namespace dv;

namespace {

struct Offered {
    virtual ~Offered() = default;
    virtual int answer() const = 0;
};

class OffersIt : public QWidget, public Offered {
public:
    OffersIt(AppContext&, Forms&) {}
    int answer() const override { return 42; }
};

} // namespace

using Registry = test::ShellFixture;

// A window is found by its class or by an interface it offers, only while it
// is loaded; finding never loads one, and a closed window is no longer found
// though its deletion is still to come.
TEST_F(Registry, IfLoadedFindsAWindowByItsClassOrAnInterfaceAndNeverLoadsOne) {
    EXPECT_EQ(forms->ifLoaded<OffersIt>(), nullptr);
    EXPECT_EQ(forms->ifLoaded<Offered>(), nullptr);
    EXPECT_TRUE(forms->loaded().empty()) << "finding loaded a window";

    QPointer<OffersIt> w = &forms->get<OffersIt>();
    w->show();
    EXPECT_EQ(forms->ifLoaded<OffersIt>(), w.data());
    ASSERT_NE(forms->ifLoaded<Offered>(), nullptr);
    EXPECT_EQ(forms->ifLoaded<Offered>()->answer(), 42);

    ASSERT_TRUE(w->close());
    EXPECT_FALSE(w.isNull()) << "deleted inside its own close";
    EXPECT_EQ(forms->ifLoaded<OffersIt>(), nullptr);
    EXPECT_EQ(forms->ifLoaded<Offered>(), nullptr);
    settle();
    EXPECT_TRUE(w.isNull());
}

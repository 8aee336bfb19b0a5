/*
 * Runs the core tests with the C locale, so number formatting is the same everywhere.
 */
#include <gtest/gtest.h>

#include <QLocale>

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

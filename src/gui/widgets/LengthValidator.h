#pragma once

#include <QValidator>

// A typing limit that text set by code may exceed: the user cannot type past
// the length, but a longer text filled in by the program is shown whole.
class LengthValidator : public QValidator {
    Q_OBJECT
public:
    LengthValidator(int maxLength, QObject* parent) : QValidator(parent), m_maxLength(maxLength) {}

    State validate(QString& input, int& pos) const override;

private:
    int m_maxLength;
};

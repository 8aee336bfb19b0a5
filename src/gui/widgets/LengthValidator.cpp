/*
 * Rejects any text longer than m_maxLength characters; never returns Intermediate.
 */
#include "gui/widgets/LengthValidator.h"

QValidator::State LengthValidator::validate(QString& input, int& /*pos*/) const {
    return input.size() <= m_maxLength ? Acceptable : Invalid;
}

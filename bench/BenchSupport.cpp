/*
 * Sends the program's error messages into the shared test error list, and turns any pending ones
 * into a single benchmark skip.
 */
#include "BenchSupport.h"

#include "TestSupport.h"
#include "platform/Errors.h"

namespace benchsupport {

void collectErrors()
{
    plat::setErrorSink([](const QString &message) { testsupport::errors().append(message); });
}

bool stoppedByError(benchmark::State &state)
{
    QStringList &errors = testsupport::errors();
    if (errors.isEmpty())
        return false;
    QString message = errors.first();
    // With three messages, the skip reads as the first message followed by " (2 more)".
    if (errors.size() > 1)
        message += QStringLiteral(" (%1 more)").arg(errors.size() - 1);
    state.SkipWithError(message.toStdString().c_str());
    // The list is cleared so that a later check reports only newer errors.
    errors.clear();
    return true;
}

} // namespace benchsupport

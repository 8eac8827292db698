// A test's own preferences: the suite's settings in a fresh temporary folder, read again, with
// the coach's record started over; the folder goes with the object.
#pragma once

#include "platform/storage/coachstore.h"
#include "platform/storage/preferencesfile.h"

#include <QTemporaryDir>
#include <QtGlobal>

namespace velmora::test {

class PrivateSettings {
public:
    PrivateSettings() {
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        resetSuiteSettingsForTest();
        CoachStore::instance().reloadForTest();
    }
    ~PrivateSettings() { resetSuiteSettingsForTest(); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace velmora::test

#pragma once

// What every module that keeps the user's preferences is handed by the program as it is
// loaded, beside its own interface. A module links its own copy of the preferences' code, so
// without this a problem it met there (an unreadable or locked preferences file) went to the
// standard error, not to the window that tells the user.

#include <QString>
#include <QtPlugin>
#include <functional>
#include <utility>

#include "preferences.h"

class ModuleSetup {
 public:
  virtual ~ModuleSetup() = default;
  // Where the module tells the first problem it meets with the preferences.
  virtual void SetPreferencesProblemHandler(std::function<void(const QString&)> handler) = 0;
};

#define VUSKO2_MODULE_SETUP_IID "vusko2.ModuleSetup/1"
Q_DECLARE_INTERFACE(ModuleSetup, VUSKO2_MODULE_SETUP_IID)

// A module entry's part that takes the program's handler into the module's own copy.
class ModulePreferences : public ModuleSetup {
 public:
  void SetPreferencesProblemHandler(std::function<void(const QString&)> handler) override {
    ::SetPreferencesProblemHandler(std::move(handler));
  }
};

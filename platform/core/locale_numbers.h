// What the number conversions need of the operating system's locale: the
// decimal separator is LocaleDecimalSeparator() (sysutils.h), and this.
#pragma once

#include <string>

#include "sysutils.h"

// A plain C number ("-12.5e3"), read the same whatever locale the process
// has set; errno is ERANGE when it is out of range.
Extended CNumber(const std::string& plain);

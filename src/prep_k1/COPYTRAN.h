// The firm's and the client's copies of the letter templates, made right before a letter is printed, and
// the client's copies of the state templates with the state's tag and name put in.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::COPYTRAN {

// Mode 1 makes the missing firm and client copies of the return (TemplateNameTable filled by SetTranNames)
// and the client's state copies of the states that have letter data; StatementSet, its state code while it
// works, is given back as it came, so a state pass goes on with its own state. Mode 0,
// the installation, names the templates itself, converts the individual package's old single template once
// (when the individual package is installed), makes the firm's missing federal, "SC" and "PR" copies and
// the individual state templates of the installed state programs. Other modes do nothing.
void CopyTranTemplates(Machine& m, const int16_t& mode);

// The client's state copy `target` from the firm's state template `source`: every "{??}" becomes
// "{" + state + "}", the first "{XX}" the state's name, each line written 65 characters wide. Nothing is
// made when the source does not exist.
void CopyStateTemplate(Machine& m, const std::string& source, const std::string& target,
                       const std::string& state);

// A line of a state template as it is written to the client's copy, 65 characters wide.
std::string StateTemplateLine(const std::string& line, const std::string& tag, const std::string& stateName);

}  // namespace taxsuite::COPYTRAN

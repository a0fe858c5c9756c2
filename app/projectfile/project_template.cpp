// Building the new-project template from the defaults.
#include "app/projectfile/project_template.h"

#include "app/projectfile/design_controls.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_text.h"
#include "app/tables/gInit.h"

namespace gFileHandle {

std::string projectTemplateText() {
    app::frmSubMain& w = designWindow();
    gInit::mInitProjectTab();
    // The date is emptied after the defaults have run and before mFormToCase takes the window into
    // case 1, so a date the defaults put in stays out.
    w.txtPJTDate.setText("");
    w.cboCase.clear();
    w.cboCase.addItem("1");
    w.cboCase.setText("1");
    mFormToCase(1);
    return projectFileText(ProjectText(), 1);
}

} // namespace gFileHandle

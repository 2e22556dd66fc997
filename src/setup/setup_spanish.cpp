// The Spanish texts of the setup window. Every opening starts from the
// English texts the controls are built with, so there is no way back to
// English.
#include <string>
#include <utility>

#include "resources/texts.h"
#include "setup/setup_window.h"

namespace tv::setup {

namespace tx = res::setup_window::setup_shell;

void SetupWindow::ChangeSpanish() {
    // Picks the Spanish half of a Bilingual pair; the constructor's en helper picks the English
    // half.
    auto es = [](const res::Bilingual& t) { return std::string(t.es); };
    setCaption(es(tx::Caption));
    SSTab1.setTabCaption(1, es(tx::Tab1));
    SSTab1.setTabCaption(2, es(tx::Tab2));
    SSTab1.setTabCaption(3, es(tx::Tab3));
    SSTab1.setTabCaption(4, es(tx::Tab4));

    // Each label is paired with its text so one loop recaptions them all; Label17 is absent, being
    // the captionless strip over the Spanish Apply picture.
    const std::pair<forms::Label*, const res::Bilingual*> labels[] = {
        {&Label1, &tx::Label1},   {&Label2, &tx::Label2},   {&Label3, &tx::Label3},   {&Label4, &tx::Label4},
        {&Label5, &tx::Label5},   {&Label6, &tx::Label6},   {&Label7, &tx::Label7},   {&Label8, &tx::Label8},
        {&Label9, &tx::Label9},   {&Label10, &tx::Label10}, {&Label11, &tx::Label11}, {&Label12, &tx::Label12},
        {&Label13, &tx::Label13}, {&Label14, &tx::Label14}, {&Label15, &tx::Label15}, {&Label16, &tx::Label16},
        {&Label18, &tx::Label18}};
    for (const auto& [label, text] : labels) label->setCaption(es(*text));

    // chkCR and SSPanel1 are single controls of other types, so they are set outside the two
    // tables.
    chkCR.setCaption(es(tx::chkCR));
    SSPanel1.setCaption(es(tx::SSPanel1));

    // Commands whose captions are the arrow symbols "<", ">", "<<" and ">>" are left out, so they
    // keep the captions they were built with.
    const std::pair<forms::Command3D*, const res::Bilingual*> commands[] = {
        {&SSCommand1, &tx::SSCommand1}, {&SSCommand2, &tx::SSCommand2}, {&cmdNew, &tx::cmdNew},
        {&cmdNewP, &tx::cmdNewP},       {&cmdSave, &tx::cmdSave},       {&cmdSaveP, &tx::cmdSaveP},
        {&cmdSearch, &tx::cmdSearch},   {&cmdSearchP, &tx::cmdSearchP}, {&cmdCount, &tx::cmdCount},
        {&cmdCountP, &tx::cmdCountP},   {&cmdDelete, &tx::cmdDelete},   {&cmdDeleteP, &tx::cmdDeleteP},
        {&cmdEdit, &tx::cmdEdit},       {&cmdEditP, &tx::cmdEditP},     {&cmdCancel, &tx::cmdCancel},
        {&SSCommand3, &tx::SSCommand3}, {&SSCommand6, &tx::SSCommand6}, {&SSCommand13, &tx::SSCommand13}};
    for (const auto& [command, text] : commands) command->setCaption(es(*text));

    // The two combos carry their prompt as edit text rather than a caption, so setText replaces
    // whatever the edit part shows when the load runs this.
    cboCompany.setText(es(tx::cboCompany));
    Combo5.setText(es(tx::Combo5));
}

}  // namespace tv::setup

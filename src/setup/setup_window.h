#pragma once
// The setup window frmSetup: modem settings, persons, paging companies,
// groups and the group view, on five tabs. It is built afresh at every
// opening (openSetup) and destroyed at closing, so each opening starts from
// the texts its controls are built with; the load fills every tab.
//
// Every control is a public member so each tab's commands and the tooltips
// can reach it. The commands are named after the events that run them. Where
// they live: the controls and their events in setup_window.cpp, the load in
// setup_load.cpp, the Spanish texts in setup_spanish.cpp, opening and
// closing in setup_shell.cpp, then one file a tab (modem_tab, persons_tab,
// companies_tab, groups_tab, group_view), the two record tabs' shared steps
// in record_tab.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "data/shared_state.h"
#include "platform/db/database.h"
#include "platform/forms/form.h"
#include "platform/sound/music_player.h"
#include "setup/kept_copies.h"
#include "setup/main_window_link.h"
#include "setup/setup_state.h"

namespace tv::setup {

class SetupWindow : public forms::Form {
public:
    // `music` may be nullptr: the window then plays nothing.
    SetupWindow(forms::Runtime& runtime, data::SharedState& shared, SetupState& state, MainWindowLink main,
                sound::MusicPlayer* music);
    ~SetupWindow() override;

    data::SharedState& shared() { return shared_; }
    SetupState& state() { return state_; }
    MainWindowLink& mainWindow() { return main_; }
    // The data-entry modes of the persons and the companies tab (see SetupState).
    EntryMode& gstrEditMode() { return state_.gstrEditMode; }
    EntryMode& gstrCompanyEditMode() { return state_.gstrCompanyEditMode; }
    // The open database gdbMain; failure 3049 when there is none.
    db::Database& database();
    // The same, for a command that ends when there is none: the "Error" box
    // says so and the answer is nullptr.
    db::Database* openDatabase();
    // A text in a critical "Error" box, normal pointer.
    void errorBox(const std::string& description);
    // A failure in the same box, worded in the interface language.
    void errorBox(const std::exception& failure);
    // The copies of the file kept while the window is open: every person's
    // name and the group tree (see KeptCopies). allPersonNames gives the
    // names, read afresh when the file may have changed; failure 3049
    // without a database.
    KeptCopies& copies() { return copies_; }
    std::vector<std::string> allPersonNames();

    // ---- the window
    void LoadSetup();      // the load event: fills every tab
    void ChangeSpanish();  // puts in the Spanish texts; run by the load only
    void CloseSetup();     // "&Back to Main Menu": closes without saving

    // ---- tab 0, modem settings
    void ApplyModemSettings();
    void PressApplyPictureEnglish(forms::MouseButton button);
    void PressApplyPictureSpanish(forms::MouseButton button);
    void ReleaseApplyPictureEnglish(forms::MouseButton button);
    void ReleaseApplyPictureSpanish(forms::MouseButton button);

    // ---- tab 1, persons
    void PreviousPerson();
    void NextPerson();
    void CancelPersonEdit();
    void NewPerson();
    void SavePerson();
    void CountPersons();
    void SearchPerson();
    void DeletePerson();
    void EditPerson();

    // ---- tab 2, paging companies
    void PreviousPagingCompany();
    void NextPagingCompany();
    void CancelPagingCompanyEdit();
    void NewPagingCompany();
    void SavePagingCompany();
    void CountPagingCompanies();
    void SearchPagingCompany();
    void DeletePagingCompany();
    void EditPagingCompany();

    // ---- tab 3, groups
    void CreateGroup();
    void ShowGroupMembers();
    void DeleteGroup();
    void AddAllMembers();
    void AddMember();
    void RemoveMember();
    void RemoveAllMembers();

    // ---- tab 4, group view (also used by the groups and persons tabs)
    void RefreshGroupView();
    void FillGroupCombo();
    void RemovePersonFromGroups();
    void SetOpenFolderPicture(int index);
    void SetClosedFolderPicture(int index);

    // ---- window level
    forms::TabControl& SSTab1;
    forms::Command3D& SSCommand2;  // "&Back to Main Menu"
    // The hidden media player: plays music.mid at the end of the load.
    sound::MusicPlayer* const MMControl1;

    // ---- tab frames
    forms::Frame& SSFrame1;
    forms::Frame& SSFrame2;
    forms::Frame& SSFrame3;
    forms::Frame& SSFrame4;
    forms::Frame& SSFrame5;

    // ---- tab 0, "Modem"
    forms::Label& Label1;
    forms::ComboBox& Combo1;  // port
    forms::Label& Label2;
    forms::ComboBox& Combo2;  // baud rate
    forms::Label& Label3;
    forms::TextBox& txtInit;
    forms::Label& Label4;
    forms::ComboBox& Combo3;  // dial mode
    forms::Label& Label5;
    forms::ComboBox& Combo4;  // handshaking
    forms::Label& Label11;
    forms::TextBox& txtTimeOut;
    forms::Panel3D& SSPanel1;  // "seconds"
    forms::Label& Label18;
    forms::TextBox& txtPrefix;
    forms::CheckBox& chkCR;
    forms::Command3D& SSCommand1;  // hidden "&Apply"
    // Pictures, bottom first: a control added later lies over earlier ones.
    forms::Picture& Image1;        // decoration down the left side
    forms::Picture& Image2;        // English Apply, pressed
    forms::Picture& Image3;        // English Apply, up (over Image2)
    forms::Picture& Image5;        // Spanish Apply, pressed
    forms::Label& Label17;         // strip over the pressed Spanish picture's right edge
    forms::Picture& Image4;        // Spanish Apply, up (over Label17 and Image5)

    // ---- tab 1, "Users"
    forms::Label& Label6;
    forms::TextBox& txtName;
    forms::Label& Label7;
    forms::TextBox& txtUnit;
    forms::Label& Label8;
    forms::ComboBox& cboCompany;
    forms::Command3D& SSCommand8;  // "<"
    forms::Command3D& SSCommand7;  // ">"
    forms::Command3D& cmdCancel;
    forms::Command3D& cmdNew;
    forms::Command3D& cmdSave;
    forms::Command3D& cmdCount;
    forms::Command3D& cmdSearch;
    forms::Command3D& cmdDelete;
    forms::Command3D& cmdEdit;

    // ---- tab 2, "Paging Companies"
    forms::Label& Label9;
    forms::TextBox& txtPaging;
    forms::Label& Label10;
    forms::TextBox& txtPhone;
    forms::Label& Label16;
    forms::TextBox& txtPassword;
    forms::Command3D& SSCommand4;  // "<"
    forms::Command3D& SSCommand5;  // ">"
    forms::Command3D& SSCommand3;  // "Cancel"
    forms::Command3D& cmdNewP;
    forms::Command3D& cmdSaveP;
    forms::Command3D& cmdCountP;
    forms::Command3D& cmdSearchP;
    forms::Command3D& cmdDeleteP;
    forms::Command3D& cmdEditP;

    // ---- tab 3, "Groups"
    forms::Label& Label12;
    forms::TextBox& txtGroupName;
    forms::Command3D& SSCommand6;  // "&Create Group"
    forms::Label& Label13;
    forms::ComboBox& Combo5;        // the groups, unsorted
    forms::Command3D& SSCommand13;  // "&Remove Group"
    forms::Label& Label14;
    forms::ListBox& List1;          // persons available, sorted
    forms::Command3D& SSCommand9;   // ">>"
    forms::Command3D& SSCommand10;  // ">"
    forms::Command3D& SSCommand11;  // "<"
    forms::Command3D& SSCommand12;  // "<<"
    forms::Label& Label15;
    forms::ListBox& List2;          // members of the chosen group, unsorted

    // ---- tab 4, "Group View"
    forms::Outline& Outline1;

private:
    void wireEvents();
    void fillModemTab();
    // The tree from the group tables, handed over whole (see group_view.cpp).
    void fillGroupTree(bool loading);
    void readGroupMembers(const std::string& table, bool loading, std::vector<forms::Outline::Item>& items,
                          int& lastMember);
    void refreshGroups(const std::vector<std::string>& changed);

    bool modemTabFilled_ = false;
    // modem.cfg was there at the load but could not be read.
    bool modemConfigUnreadable_ = false;

    // Set by DeletePerson when another person shares the deleted person's
    // name: only the group rows with this pin are theirs.
    std::optional<std::string> deletedPersonPin_;

    KeptCopies copies_;

    data::SharedState& shared_;
    SetupState& state_;
    MainWindowLink main_;
};

// Opens the setup window on `tab` (0 Modem ... 4 Group View): builds it
// afresh, loads it in full, makes the tab current, shows it modal and
// destroys it once it is closed.
void openSetup(forms::Runtime& runtime, data::SharedState& shared, SetupState& state, const MainWindowLink& main,
               sound::MusicPlayer* music, int tab);

}  // namespace tv::setup

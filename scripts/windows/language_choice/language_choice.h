/* The control ids of the installer's language dialog (language_choice.rc). */
#define IDD_LANGUAGE 100
#define IDC_PICTURE 101
#define IDC_TEXT 102
#define IDC_LANGUAGE 103

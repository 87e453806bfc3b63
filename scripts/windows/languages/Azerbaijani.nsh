;Language: Azerbaijani, Latin script (1068)
;Written for Velmora's installer (NSIS ships no Azerbaijani)

!insertmacro LANGFILE "Azerbaijani" "Azerbaijani" "Azərbaycanca" "Azerbaycanca"

!ifdef MUI_WELCOMEPAGE
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TITLE "$(^NameDA) quraşdırmasına xoş gəlmisiniz"
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TEXT "Bu sehrbaz $(^NameDA) quraşdırmasında sizə bələdçilik edəcək.$\r$\n$\r$\nQuraşdırmaya başlamazdan əvvəl bütün başqa proqramları bağlamağınız tövsiyə olunur. Beləliklə lazımi sistem faylları kompüteri yenidən başlatmadan yenilənə bilər.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_UNWELCOMEPAGE
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TITLE "$(^NameDA) silinməsinə xoş gəlmisiniz"
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TEXT "Bu sehrbaz $(^NameDA) silinməsində sizə bələdçilik edəcək.$\r$\n$\r$\nSilməyə başlamazdan əvvəl $(^NameDA) proqramının işləmədiyinə əmin olun.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "Lisenziya"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "$(^NameDA) quraşdırılmazdan əvvəl lisenziya şərtlərini oxuyun."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "Şərtləri qəbul edirsinizsə, davam etmək üçün Razıyam düyməsini basın. $(^NameDA) quraşdırmaq üçün şərtləri qəbul etməlisiniz."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Şərtləri qəbul edirsinizsə, aşağıdakı qutunu işarələyin. $(^NameDA) quraşdırmaq üçün şərtləri qəbul etməlisiniz. $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Şərtləri qəbul edirsinizsə, aşağıdakı birinci seçimi seçin. $(^NameDA) quraşdırmaq üçün şərtləri qəbul etməlisiniz. $_CLICK"
!endif

!ifdef MUI_UNLICENSEPAGE
  ${LangFileString} MUI_UNTEXT_LICENSE_TITLE "Lisenziya"
  ${LangFileString} MUI_UNTEXT_LICENSE_SUBTITLE "$(^NameDA) silinməzdən əvvəl lisenziya şərtlərini oxuyun."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM "Şərtləri qəbul edirsinizsə, davam etmək üçün Razıyam düyməsini basın. $(^NameDA) silmək üçün şərtləri qəbul etməlisiniz."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_CHECKBOX "Şərtləri qəbul edirsinizsə, aşağıdakı qutunu işarələyin. $(^NameDA) silmək üçün şərtləri qəbul etməlisiniz. $_CLICK"
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Şərtləri qəbul edirsinizsə, aşağıdakı birinci seçimi seçin. $(^NameDA) silmək üçün şərtləri qəbul etməlisiniz. $_CLICK"
!endif

!ifdef MUI_LICENSEPAGE | MUI_UNLICENSEPAGE
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "Qalanını görmək üçün Page Down düyməsini basın."
!endif

!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "Komponentləri seçin"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "$(^NameDA) proqramının hansı hissələrini quraşdırmaq istədiyinizi seçin."
!endif

!ifdef MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_UNTEXT_COMPONENTS_TITLE "Komponentləri seçin"
  ${LangFileString} MUI_UNTEXT_COMPONENTS_SUBTITLE "$(^NameDA) proqramının hansı hissələrini silmək istədiyinizi seçin."
!endif

!ifdef MUI_COMPONENTSPAGE | MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "Təsvir"
  !ifndef NSIS_CONFIG_COMPONENTPAGE_ALTERNATIVE
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Təsvirini görmək üçün siçanı komponentin üzərinə gətirin."
  !else
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Təsvirini görmək üçün komponenti seçin."
  !endif
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "Quraşdırma yerini seçin"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "$(^NameDA) quraşdırılacağı qovluğu seçin."
!endif

!ifdef MUI_UNDIRECTORYPAGE
  ${LangFileString} MUI_UNTEXT_DIRECTORY_TITLE "Silinəcək yeri seçin"
  ${LangFileString} MUI_UNTEXT_DIRECTORY_SUBTITLE "$(^NameDA) silinəcəyi qovluğu seçin."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "Quraşdırılır"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "$(^NameDA) quraşdırılarkən gözləyin."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "Quraşdırma tamamlandı"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "Quraşdırma uğurla başa çatdı."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "Quraşdırma dayandırıldı"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "Quraşdırma başa çatmadı."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "Silinir"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "$(^NameDA) silinərkən gözləyin."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "Silmə tamamlandı"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "Silmə uğurla başa çatdı."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "Silmə dayandırıldı"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "Silmə başa çatmadı."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "$(^NameDA) quraşdırması başa çatır"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) kompüterinizə quraşdırıldı.$\r$\n$\r$\nQuraşdırmanı bağlamaq üçün Bitir düyməsini basın."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "$(^NameDA) quraşdırmasını tamamlamaq üçün kompüter yenidən başladılmalıdır. İndi yenidən başladılsın?"
!endif

!ifdef MUI_UNFINISHPAGE
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TITLE "$(^NameDA) silinməsi başa çatır"
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TEXT "$(^NameDA) kompüterinizdən silindi.$\r$\n$\r$\nBağlamaq üçün Bitir düyməsini basın."
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_REBOOT "$(^NameDA) silinməsini tamamlamaq üçün kompüter yenidən başladılmalıdır. İndi yenidən başladılsın?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "İndi yenidən başlat"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "Sonra özüm yenidən başladacağam"
  ${LangFileString} MUI_TEXT_FINISH_RUN "$(^NameDA) proqramını &başlat"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&Oxu məni faylını göstər"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&Bitir"
!endif

!ifdef MUI_STARTMENUPAGE
  ${LangFileString} MUI_TEXT_STARTMENU_TITLE "Başlat menyusunda qovluq seçin"
  ${LangFileString} MUI_TEXT_STARTMENU_SUBTITLE "$(^NameDA) qısayolları üçün Başlat menyusunda qovluq seçin."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_TOP "Proqramın qısayollarının yaradılacağı Başlat menyusu qovluğunu seçin. Yeni qovluq yaratmaq üçün ad da yaza bilərsiniz."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_CHECKBOX "Qısayol yaratma"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "$(^NameDA) silinsin"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "$(^NameDA) kompüterinizdən silinir."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "$(^Name) quraşdırmasından çıxmaq istədiyinizə əminsiniz?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "$(^Name) silinməsindən çıxmaq istədiyinizə əminsiniz?"
!endif

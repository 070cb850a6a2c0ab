"""Captions of the screens and popups: texts 1 to 95 (game titles and currency names included)."""

from registry import T, same

CLAIM = same(en="Claim", fr="Récupérer", it="Riscuoti", es="Reclamar", th="รับ", jp="受け取る", pt="Pegar",
             id="Klaim", de="Abholen", zu="Thatha", ar="استلام", vn="Nhận", bn="নিন", am="ተቀበል", my="ရယူမည်",
             hi="लें", af="Kry dit", ur="حاصل کریں", sw="Pokea", fa="دریافت", tr="Al")

NO_THANKS = same(en="No, thanks", fr="Non merci", it="No, grazie", es="No, gracias", th="ไม่เป็นไร",
                 jp="いいえ、結構です", pt="Não, obrigado", id="Tidak, terima kasih", de="Nein, danke",
                 zu="Cha, ngiyabonga", ar="لا، شكرًا", vn="Không, cảm ơn", bn="না, ধন্যবাদ", am="አይ፣ አመሰግናለሁ",
                 my="မလိုပါ၊ ကျေးဇူးပါ", hi="नहीं, धन्यवाद", af="Nee dankie", ur="نہیں، شکریہ", sw="Hapana, asante",
                 fa="نه، ممنون", tr="Hayır, teşekkürler")

REDEEM = same(en="Redeem", fr="Échanger", it="Riscatta", es="Canjear", th="แลกรางวัล", jp="交換", pt="Resgatar",
              id="Tukar", de="Einlösen", zu="Shintsha", ar="استبدال", vn="Đổi thưởng", bn="রিডিম", am="ቀይር",
              my="လဲလှယ်", hi="रिडीम", af="Ruil in", ur="ریڈیم", sw="Komboa", fa="تبدیل", tr="Takas")

REQUEST = same(en="Redeem request", fr="Demande d'échange", it="Richiesta di riscatto", es="Solicitud de canje",
               th="คำขอแลกรางวัล", jp="交換リクエスト", pt="Pedido de resgate", id="Permintaan tukar",
               de="Einlöseanfrage", zu="Isicelo sokushintsha", ar="طلب الاستبدال", vn="Yêu cầu đổi thưởng",
               bn="রিডিম অনুরোধ", am="የመቀየር ጥያቄ", my="လဲလှယ်ရန် တောင်းဆိုချက်", hi="रिडीम अनुरोध",
               af="Inruilversoek", ur="ریڈیم کی درخواست", sw="Ombi la kukomboa", fa="درخواست تبدیل",
               tr="Takas talebi")

T(1, "general greeting (no widget shows it)",
  en="Welcome!", fr="Bienvenue !", it="Benvenuto!", es="¡Bienvenido!", th="ยินดีต้อนรับ!", jp="ようこそ！",
  pt="Bem-vindo!", id="Selamat datang!", de="Willkommen!", zu="Siyakwamukela!", ar="أهلًا بك!", vn="Chào mừng!",
  bn="স্বাগতম!", am="እንኳን ደህና መጡ!", my="ကြိုဆိုပါတယ်!", hi="स्वागत है!", af="Welkom!", ur="خوش آمدید!",
  sw="Karibu!", fa="خوش آمدید!", tr="Hoş geldin!")

T(2, "currency bar: level prefix, the level number follows",
  en="Level ", fr="Niveau ", it="Livello ", es="Nivel ", th="ด่าน ", jp="レベル ", pt="Nível ", id="Tahap ",
  de="Level ", zu="Izinga ", ar="المستوى ", vn="Màn ", bn="লেভেল ", am="ደረጃ ", my="အဆင့် ", hi="लेवल ",
  af="Vlak ", ur="لیول ", sw="Kiwango ", fa="مرحله ", tr="Seviye ")

T(3, "home order status: label while the first request is in the queue", **REQUEST)

T(4, "home order status: after the queue position",
  en=" ahead of you", fr=" avant toi", it=" prima di te", es=" por delante", th=" คิวก่อนหน้าคุณ",
  jp="人待ち", pt=" na sua frente", id=" di depanmu", de=" vor dir", zu=" phambi kwakho", ar=" قبلك",
  vn=" người trước bạn", bn=" জন আপনার আগে", am=" ከእርስዎ በፊት", my=" ဦး သင့်ရှေ့တွင်", hi=" आपसे आगे",
  af=" voor jou", ur=" آپ سے آگے", sw=" mbele yako", fa=" نفر جلوتر از شما", tr=" kişi senden önde")

T(5, "countdown unit after the days",
  en="d ", fr=" j ", it=" g ", es=" d ", th=" วัน ", jp="日", pt=" d ", id="h ", de=" T. ", zu=" usuku ",
  ar=" يوم ", vn=" ngày ", bn=" দিন ", am=" ቀን ", my=" ရက် ", hi=" दिन ", af=" d ", ur=" دن ", sw=" siku ",
  fa=" روز ", tr=" g ")

T(6, "countdown unit after the hours",
  en="h ", fr=" h ", it=" h ", es=" h ", th=" ชม. ", jp="時間", pt=" h ", id="j ", de=" Std. ", zu=" ihora ",
  ar=" ساعة ", vn=" giờ ", bn=" ঘণ্টা ", am=" ሰዓት ", my=" နာရီ ", hi=" घंटे ", af=" u ", ur=" گھنٹے ",
  sw=" saa ", fa=" ساعت ", tr=" sa ")

T(7, "countdown unit after the minutes",
  en="m", fr=" min", it=" min", es=" min", th=" นาที", jp="分", pt=" min", id="mnt", de=" Min.", zu=" imizuzu",
  ar=" دقيقة", vn=" phút", bn=" মিনিট", am=" ደቂቃ", my=" မိနစ်", hi=" मिनट", af=" min", ur=" منٹ",
  sw=" dakika", fa=" دقیقه", tr=" dk")

T(8, "side menu: redeem shop entry", **REDEEM)

T(9, "side menu: lucky gifts entry",
  en="Lucky", fr="Chance", it="Fortuna", es="Suerte", th="นำโชค", jp="ラッキー", pt="Sorte", id="Hoki",
  de="Glück", zu="Inhlanhla", ar="الحظ", vn="May mắn", bn="ভাগ্য", am="ዕድል", my="ကံကောင်း", hi="लकी",
  af="Geluk", ur="قسمت", sw="Bahati", fa="شانس", tr="Şans")

T(10, "side menu: skin page entry",
  en="Skins", fr="Apparences", it="Aspetti", es="Aspectos", th="สกิน", jp="スキン", pt="Visuais", id="Tampilan",
  de="Designs", zu="Ukubukeka", ar="المظاهر", vn="Trang phục", bn="স্কিন", am="ገጽታዎች", my="စကင်များ",
  hi="स्किन", af="Voorkoms", ur="اسکنز", sw="Mwonekano", fa="ظاهرها", tr="Görünümler")

T(11, "close button (no widget shows it)",
  en="Close", fr="Fermer", it="Chiudi", es="Cerrar", th="ปิด", jp="閉じる", pt="Fechar", id="Tutup",
  de="Schließen", zu="Vala", ar="إغلاق", vn="Đóng", bn="বন্ধ করুন", am="ዝጋ", my="ပိတ်မည်", hi="बंद करें",
  af="Maak toe", ur="بند کریں", sw="Funga", fa="بستن", tr="Kapat")

T(12, "settings: title",
  en="Settings", fr="Paramètres", it="Impostazioni", es="Ajustes", th="การตั้งค่า", jp="設定",
  pt="Configurações", id="Pengaturan", de="Einstellungen", zu="Izilungiselelo", ar="الإعدادات", vn="Cài đặt",
  bn="সেটিংস", am="ቅንብሮች", my="ဆက်တင်များ", hi="सेटिंग्स", af="Instellings", ur="ترتیبات", sw="Mipangilio",
  fa="تنظیمات", tr="Ayarlar")

T(13, "settings: privacy button",
  en="Privacy", fr="Confidentialité", it="Riservatezza", es="Privacidad", th="ความเป็นส่วนตัว", jp="プライバシー",
  pt="Privacidade", id="Privasi", de="Datenschutz", zu="Ubumfihlo", ar="الخصوصية", vn="Quyền riêng tư",
  bn="গোপনীয়তা", am="ግላዊነት", my="ကိုယ်ရေးလုံခြုံမှု", hi="गोपनीयता", af="Privaatheid", ur="رازداری",
  sw="Faragha", fa="حریم خصوصی", tr="Gizlilik")

T(14, "settings: info button",
  en="About", fr="À propos", it="Info", es="Acerca de", th="เกี่ยวกับ", jp="このアプリについて", pt="Sobre",
  id="Tentang", de="Über", zu="Mayelana", ar="حول", vn="Giới thiệu", bn="সম্পর্কে", am="ስለ", my="အကြောင်း",
  hi="जानकारी", af="Oor", ur="معلومات", sw="Kuhusu", fa="درباره", tr="Hakkında")

T(15, "settings: version label, followed by the version number",
  en="App version", fr="Version de l'appli", it="Versione app", es="Versión de la app", th="เวอร์ชันแอป",
  jp="バージョン", pt="Versão do app", id="Versi aplikasi", de="App-Version", zu="Inguqulo yohlelo",
  ar="إصدار التطبيق", vn="Phiên bản", bn="অ্যাপ সংস্করণ", am="የመተግበሪያ ስሪት", my="ဗားရှင်း", hi="ऐप संस्करण",
  af="App-weergawe", ur="ایپ ورژن", sw="Toleo la programu", fa="نسخه برنامه", tr="Uygulama sürümü")

T(16, "launcher shop: title",
  en="Launchers", fr="Lanceurs", it="Lanciatori", es="Lanzadores", th="ปืนยิง", jp="ランチャー", pt="Lançadores",
  id="Peluncur", de="Werfer", zu="Izibhamu", ar="القاذفات", vn="Bệ phóng", bn="লঞ্চার", am="ማስወንጨፊያዎች",
  my="ပစ်စက်များ", hi="लॉन्चर", af="Lanseerders", ur="لانچرز", sw="Virushaji", fa="پرتابگرها",
  tr="Fırlatıcılar")

T(17, "launcher cell: select button",
  en="Select", fr="Choisir", it="Scegli", es="Elegir", th="เลือก", jp="選択", pt="Escolher", id="Pilih",
  de="Wählen", zu="Khetha", ar="اختيار", vn="Chọn", bn="বাছাই", am="ምረጥ", my="ရွေးမည်", hi="चुनें", af="Kies",
  ur="منتخب کریں", sw="Chagua", fa="انتخاب", tr="Seç")

T(18, "launcher cell: buy buttons (coins, game currency, cash balance or videos watched)",
  en="Buy", fr="Acheter", it="Compra", es="Comprar", th="ซื้อ", jp="購入", pt="Comprar", id="Beli", de="Kaufen",
  zu="Thenga", ar="شراء", vn="Mua", bn="কিনুন", am="ግዛ", my="ဝယ်မည်", hi="खरीदें", af="Koop", ur="خریدیں",
  sw="Nunua", fa="خرید", tr="Satın al")

T(19, "launcher cell: watch a video button",
  en="Watch", fr="Regarder", it="Guarda", es="Ver", th="ดู", jp="見る", pt="Assistir", id="Tonton",
  de="Ansehen", zu="Buka", ar="مشاهدة", vn="Xem", bn="দেখুন", am="ተመልከት", my="ကြည့်မည်", hi="देखें", af="Kyk",
  ur="دیکھیں", sw="Tazama", fa="تماشا", tr="İzle")

T(20, "slot popup: spin button caption",
  en="Spin for more", fr="Tourne pour plus", it="Gira per avere di più", es="Gira para ganar más",
  th="หมุนรับเพิ่ม", jp="回して増やそう", pt="Gire para ganhar mais", id="Putar untuk lebih", de="Dreh für mehr",
  zu="Phendula uthole okwengeziwe", ar="أدر لتحصل على المزيد", vn="Quay để nhận thêm", bn="আরও পেতে ঘোরান",
  am="ለተጨማሪ አሽከርክር", my="ပိုရဖို့ လှည့်ပါ", hi="ज़्यादा पाने के लिए घुमाएँ", af="Draai vir meer",
  ur="مزید کے لیے گھمائیں", sw="Zungusha upate zaidi", fa="بچرخان و بیشتر بگیر", tr="Daha fazlası için çevir")

T(21, "slot popup: take the base reward", **NO_THANKS)

T(22, "chest popup: the eight open labels",
  en="Open", fr="Ouvrir", it="Apri", es="Abrir", th="เปิด", jp="開ける", pt="Abrir", id="Buka", de="Öffnen",
  zu="Vula", ar="فتح", vn="Mở", bn="খুলুন", am="ክፈት", my="ဖွင့်မည်", hi="खोलें", af="Maak oop", ur="کھولیں",
  sw="Fungua", fa="باز کن", tr="Aç")

T(23, "open-chest popup: claim button",
  en="Tap to claim", fr="Touche pour récupérer", it="Tocca per riscuotere", es="Toca para reclamar",
  th="แตะเพื่อรับ", jp="タップして受け取る", pt="Toque para pegar", id="Ketuk untuk klaim", de="Tippen zum Abholen",
  zu="Thepha ukuze uthole", ar="انقر للاستلام", vn="Chạm để nhận", bn="নিতে ট্যাপ করুন", am="ለመቀበል ይንኩ",
  my="ရယူရန် နှိပ်ပါ", hi="पाने के लिए टैप करें", af="Tik om te kry", ur="لینے کے لیے ٹیپ کریں",
  sw="Gusa ili kupokea", fa="برای دریافت ضربه بزن", tr="Almak için dokun")

T(24, "chest popup exit and skin dialog decline", **NO_THANKS)

T(25, "chest popup: title",
  en="Treasure Chests", fr="Coffres au trésor", it="Forzieri del tesoro", es="Cofres del tesoro", th="หีบสมบัติ",
  jp="宝箱", pt="Baús do tesouro", id="Peti harta", de="Schatztruhen", zu="Amabhokisi engcebo",
  ar="صناديق الكنز", vn="Rương báu", bn="গুপ্তধনের সিন্দুক", am="የሀብት ሳጥኖች", my="ရတနာသေတ္တာများ",
  hi="खज़ाने के संदूक", af="Skatkiste", ur="خزانے کے صندوق", sw="Masanduku ya hazina", fa="صندوق‌های گنج",
  tr="Hazine sandıkları")

T(26, "chest popup: main text",
  en="Pick a chest! The first one is free.", fr="Choisis un coffre ! Le premier est gratuit.",
  it="Scegli un forziere! Il primo è gratis.", es="¡Elige un cofre! El primero es gratis.",
  th="เลือกหีบเลย! ใบแรกฟรี", jp="宝箱を選ぼう！最初の1つは無料です。", pt="Escolha um baú! O primeiro é grátis.",
  id="Pilih peti! Yang pertama gratis.", de="Wähl eine Truhe! Die erste ist gratis.",
  zu="Khetha ibhokisi! Elokuqala limahhala.", ar="اختر صندوقًا! الأول مجاني.",
  vn="Chọn một rương! Rương đầu tiên miễn phí.", bn="একটি সিন্দুক বাছুন! প্রথমটি ফ্রি।",
  am="ሳጥን ምረጥ! የመጀመሪያው ነጻ ነው።", my="သေတ္တာတစ်လုံး ရွေးပါ! ပထမတစ်လုံး အခမဲ့ပါ။",
  hi="एक संदूक चुनें! पहला मुफ़्त है।", af="Kies 'n kis! Die eerste een is verniet.",
  ur="ایک صندوق چنیں! پہلا مفت ہے۔", sw="Chagua sanduku! La kwanza ni bure.",
  fa="یک صندوق انتخاب کن! اولی رایگان است.", tr="Bir sandık seç! İlki bedava.")

T(27, "target popup: take the base reward", **CLAIM)

T(28, "score label (target popup and level-fail panel)",
  en="Score", fr="Points", it="Punteggio", es="Puntos", th="คะแนน", jp="スコア", pt="Pontos", id="Skor",
  de="Punkte", zu="Amaphuzu", ar="النقاط", vn="Điểm", bn="স্কোর", am="ነጥብ", my="ရမှတ်", hi="स्कोर",
  af="Telling", ur="اسکور", sw="Alama", fa="امتیاز", tr="Puan")

T(29, "target popup: title",
  en="Level complete!", fr="Niveau terminé !", it="Livello completato!", es="¡Nivel superado!",
  th="ผ่านด่านแล้ว!", jp="レベルクリア！", pt="Nível concluído!", id="Tahap selesai!", de="Level geschafft!",
  zu="Izinga liphelile!", ar="اكتمل المستوى!", vn="Qua màn!", bn="লেভেল শেষ!", am="ደረጃው ተጠናቀቀ!",
  my="အဆင့် ပြီးပါပြီ!", hi="लेवल पूरा!", af="Vlak voltooi!", ur="لیول مکمل!", sw="Kiwango kimekamilika!",
  fa="مرحله تمام شد!", tr="Seviye tamamlandı!")

T(30, "next level caption (no widget shows it)",
  en="Next level", fr="Niveau suivant", it="Livello successivo", es="Siguiente nivel", th="ด่านถัดไป",
  jp="次のレベル", pt="Próximo nível", id="Tahap berikutnya", de="Nächstes Level", zu="Izinga elilandelayo",
  ar="المستوى التالي", vn="Màn tiếp theo", bn="পরের লেভেল", am="ቀጣይ ደረጃ", my="နောက်အဆင့်", hi="अगला लेवल",
  af="Volgende vlak", ur="اگلا لیول", sw="Kiwango kinachofuata", fa="مرحله بعد", tr="Sonraki seviye")

T(31, "retry caption (no widget shows it)",
  en="Try again", fr="Réessayer", it="Riprova", es="Reintentar", th="ลองอีกครั้ง", jp="もう一度", pt="Tentar de novo",
  id="Coba lagi", de="Nochmal", zu="Zama futhi", ar="حاول مجددًا", vn="Thử lại", bn="আবার চেষ্টা করুন",
  am="እንደገና ሞክር", my="ထပ်ကြိုးစားမည်", hi="फिर कोशिश करें", af="Probeer weer", ur="دوبارہ کوشش کریں",
  sw="Jaribu tena", fa="دوباره تلاش کن", tr="Tekrar dene")

T(32, "first-run game choice: title",
  en="Which game do you like?", fr="Quel jeu préfères-tu ?", it="Quale gioco ti piace?", es="¿Qué juego te gusta?",
  th="คุณชอบเกมไหน?", jp="好きなゲームはどれ？", pt="De qual jogo você gosta?", id="Game mana yang kamu suka?",
  de="Welches Spiel magst du?", zu="Uthanda muphi umdlalo?", ar="ما اللعبة التي تحبها؟",
  vn="Bạn thích trò chơi nào?", bn="আপনার কোন গেম পছন্দ?", am="የትኛውን ጨዋታ ይወዳሉ?", my="ဘယ်ဂိမ်းကို ကြိုက်လဲ?",
  hi="आपको कौन सा गेम पसंद है?", af="Watter speletjie hou jy van?", ur="آپ کو کون سا گیم پسند ہے؟",
  sw="Unapenda mchezo gani?", fa="کدام بازی را دوست داری؟", tr="Hangi oyunu seversin?")

# The six games of the skin types 1 to 6, in this order; the same titles name the game tabs elsewhere.
T(33, "game card 1 (skin type 1)",
  en="Sky Racers", fr="Coureurs du ciel", it="Corridori del cielo", es="Corredores del cielo", th="นักซิ่งเวหา",
  jp="スカイレーサー", pt="Corredores do Céu", id="Pembalap Langit", de="Himmelsflitzer",
  zu="Abagijimi Basesibhakabhakeni", ar="متسابقو السماء", vn="Tay đua bầu trời", bn="আকাশ রেসার",
  am="የሰማይ ተወዳዳሪዎች", my="ကောင်းကင် ပြိုင်ကားသမားများ", hi="आसमानी रेसर", af="Lugjaers", ur="آسمانی ریسرز",
  sw="Wakimbiaji wa Angani", fa="مسابقه‌دهندگان آسمان", tr="Gökyüzü Yarışçıları")

T(34, "game card 2 (skin type 2)",
  en="Block Castle", fr="Château de blocs", it="Castello di blocchi", es="Castillo de bloques", th="ปราสาทบล็อก",
  jp="ブロックキャッスル", pt="Castelo de Blocos", id="Kastil Balok", de="Blockburg", zu="Inqaba Yamabhulokhi",
  ar="قلعة المكعبات", vn="Lâu đài khối", bn="ব্লক দুর্গ", am="የብሎክ ቤተ መንግሥት", my="ဘလောက်ရဲတိုက်",
  hi="ब्लॉक किला", af="Blokkasteel", ur="بلاک قلعہ", sw="Ngome ya Matofali", fa="قلعه بلوکی", tr="Blok Kalesi")

T(35, "game card 3 (skin type 3)",
  en="Pixel Ninja", fr="Ninja Pixel", it="Ninja di pixel", es="Ninja Píxel", th="นินจาพิกเซล", jp="ピクセル忍者",
  pt="Ninja Pixelado", id="Ninja Piksel", de="Pixel-Ninja", zu="UNinja WamaPixel", ar="نينجا البكسل",
  vn="Ninja điểm ảnh", bn="পিক্সেল নিনজা", am="ፒክሰል ኒንጃ", my="ပစ်ဇယ် နင်ဂျာ", hi="पिक्सेल निंजा",
  af="Pieksel-ninja", ur="پکسل ننجا", sw="Ninja wa Pikseli", fa="نینجای پیکسلی", tr="Piksel Ninja")

T(36, "game card 4 (skin type 4)",
  en="Ocean Quest", fr="Quête océane", it="Avventura oceanica", es="Aventura oceánica", th="ผจญภัยใต้ทะเล",
  jp="オーシャンクエスト", pt="Aventura no Oceano", id="Petualangan Samudra", de="Ozean-Abenteuer",
  zu="Uhambo Lolwandle", ar="مغامرة المحيط", vn="Phiêu lưu đại dương", bn="সমুদ্র অভিযান", am="የውቅያኖስ ጉዞ",
  my="သမုဒ္ဒရာ စွန့်စားခန်း", hi="समुद्री सफ़र", af="Seesoektog", ur="سمندری مہم", sw="Safari ya Bahari",
  fa="ماجرای اقیانوس", tr="Okyanus Macerası")

T(37, "game card 5 (skin type 5)",
  en="Star Farm", fr="Ferme des étoiles", it="Fattoria delle stelle", es="Granja estelar", th="ฟาร์มดวงดาว",
  jp="スターファーム", pt="Fazenda Estelar", id="Peternakan Bintang", de="Sternenhof", zu="Ipulazi Lezinkanyezi",
  ar="مزرعة النجوم", vn="Nông trại ngôi sao", bn="তারার খামার", am="የኮከብ እርሻ", my="ကြယ်လယ်ယာ",
  hi="तारों का खेत", af="Sterplaas", ur="ستاروں کا فارم", sw="Shamba la Nyota", fa="مزرعه ستاره",
  tr="Yıldız Çiftliği")

T(38, "game card 6 (skin type 6)",
  en="Robo Arena", fr="Arène des robots", it="Arena dei robot", es="Arena de robots", th="สนามหุ่นยนต์",
  jp="ロボアリーナ", pt="Arena Robô", id="Arena Robot", de="Roboterarena", zu="Inkundla Yamarobhothi",
  ar="ساحة الروبوتات", vn="Đấu trường robot", bn="রোবো অ্যারিনা", am="የሮቦት መድረክ", my="စက်ရုပ် ကွင်း",
  hi="रोबो अखाड़ा", af="Robot-arena", ur="روبو میدان", sw="Uwanja wa Roboti", fa="میدان ربات‌ها",
  tr="Robot Arenası")

T(39, "first-run game choice: start button",
  en="Start", fr="Jouer", it="Inizia", es="Empezar", th="เริ่ม", jp="スタート", pt="Começar", id="Mulai",
  de="Los geht's", zu="Qala", ar="ابدأ", vn="Bắt đầu", bn="শুরু করুন", am="ጀምር", my="စတင်မည်", hi="शुरू करें",
  af="Begin", ur="شروع کریں", sw="Anza", fa="شروع", tr="Başla")

T(40, "gift view: title",
  en="Lucky Gifts", fr="Cadeaux chanceux", it="Regali fortunati", es="Regalos de la suerte", th="ของขวัญนำโชค",
  jp="ラッキーギフト", pt="Presentes da sorte", id="Hadiah Hoki", de="Glücksgeschenke", zu="Izipho Zenhlanhla",
  ar="هدايا الحظ", vn="Quà may mắn", bn="ভাগ্যের উপহার", am="የዕድል ስጦታዎች", my="ကံကောင်းလက်ဆောင်များ",
  hi="लकी उपहार", af="Geluksgeskenke", ur="خوش قسمت تحفے", sw="Zawadi za Bahati", fa="هدیه‌های شانسی",
  tr="Şanslı Hediyeler")

T(41, "gift pieces caption (no widget shows it)",
  en="Gift pieces", fr="Morceaux de cadeau", it="Pezzi regalo", es="Piezas de regalo", th="ชิ้นส่วนของขวัญ",
  jp="ギフトのかけら", pt="Peças de presente", id="Kepingan hadiah", de="Geschenkteile", zu="Izingcezu zezipho",
  ar="قطع الهدايا", vn="Mảnh quà", bn="উপহারের টুকরো", am="የስጦታ ቁርጥራጮች", my="လက်ဆောင်အပိုင်းများ",
  hi="उपहार के टुकड़े", af="Geskenkstukkies", ur="تحفے کے ٹکڑے", sw="Vipande vya zawadi", fa="تکه‌های هدیه",
  tr="Hediye parçaları")

T(42, "gift view: puzzle bubble title",
  en="Pop a bubble", fr="Éclate une bulle", it="Scoppia una bolla", es="Revienta una burbuja", th="จิ้มฟองสบู่",
  jp="バブルを割ろう", pt="Estoure uma bolha", id="Pecahkan gelembung", de="Lass eine Blase platzen",
  zu="Qhumisa ibhamuza", ar="افقع فقاعة", vn="Chọc bong bóng", bn="একটা বুদবুদ ফাটান", am="አረፋ አፈንዳ",
  my="ပူဖောင်းကို ဖောက်ပါ", hi="बुलबुला फोड़ें", af="Bars 'n borrel", ur="بلبلہ پھوڑیں", sw="Pasua kiputo",
  fa="یک حباب بترکان", tr="Bir balon patlat")

T(43, "bubbles caption (no widget shows it)",
  en="Bubbles", fr="Bulles", it="Bolle", es="Burbujas", th="ฟองสบู่", jp="バブル", pt="Bolhas", id="Gelembung",
  de="Blasen", zu="Amabhamuza", ar="فقاعات", vn="Bong bóng", bn="বুদবুদ", am="አረፋዎች", my="ပူဖောင်းများ",
  hi="बुलबुले", af="Borrels", ur="بلبلے", sw="Viputo", fa="حباب‌ها", tr="Balonlar")

T(44, "gift view: lucky spin title",
  en="Lucky Spin", fr="Roue de la chance", it="Ruota della fortuna", es="Giro de la suerte", th="วงล้อนำโชค",
  jp="ラッキースピン", pt="Giro da sorte", id="Putaran Hoki", de="Glücksrad", zu="Isondo Lenhlanhla",
  ar="عجلة الحظ", vn="Vòng quay may mắn", bn="ভাগ্যের চাকা", am="የዕድል መሽከርከሪያ", my="ကံစမ်းဘီး",
  hi="लकी स्पिन", af="Gelukswiel", ur="قسمت کا پہیہ", sw="Gurudumu la Bahati", fa="گردونه شانس",
  tr="Şans Çarkı")

T(45, "gift view: refresh button of the lucky spin",
  en="Refresh", fr="Actualiser", it="Aggiorna", es="Actualizar", th="รีเฟรช", jp="更新", pt="Atualizar",
  id="Segarkan", de="Neu laden", zu="Vuselela", ar="تحديث", vn="Làm mới", bn="রিফ্রেশ", am="አድስ",
  my="ပြန်စမည်", hi="रीफ़्रेश", af="Verfris", ur="ریفریش", sw="Onyesha upya", fa="تازه‌سازی", tr="Yenile")

T(46, "gift view: spin button",
  en="Spin", fr="Tourner", it="Gira", es="Girar", th="หมุน", jp="回す", pt="Girar", id="Putar", de="Drehen",
  zu="Phendula", ar="أدر", vn="Quay", bn="ঘোরান", am="አሽከርክር", my="လှည့်မည်", hi="घुमाएँ", af="Draai",
  ur="گھمائیں", sw="Zungusha", fa="بچرخان", tr="Çevir")

T(47, "fragment popup: title",
  en="Gift piece!", fr="Morceau de cadeau !", it="Pezzo regalo!", es="¡Pieza de regalo!",
  th="ได้ชิ้นส่วนของขวัญ!", jp="ギフトのかけら！", pt="Peça de presente!", id="Kepingan hadiah!",
  de="Geschenkteil!", zu="Ucezu lwesipho!", ar="قطعة هدية!", vn="Mảnh quà!", bn="উপহারের টুকরো!",
  am="የስጦታ ቁራጭ!", my="လက်ဆောင်အပိုင်း!", hi="उपहार का टुकड़ा!", af="Geskenkstukkie!", ur="تحفے کا ٹکڑا!",
  sw="Kipande cha zawadi!", fa="تکه هدیه!", tr="Hediye parçası!")

T(48, "fragment popup: main text",
  en="You found a gift piece!", fr="Tu as trouvé un morceau de cadeau !", it="Hai trovato un pezzo regalo!",
  es="¡Encontraste una pieza de regalo!", th="คุณพบชิ้นส่วนของขวัญ!", jp="ギフトのかけらを見つけた！",
  pt="Você encontrou uma peça de presente!", id="Kamu menemukan kepingan hadiah!",
  de="Du hast ein Geschenkteil gefunden!", zu="Uthole ucezu lwesipho!", ar="لقد وجدت قطعة هدية!",
  vn="Bạn đã tìm thấy một mảnh quà!", bn="আপনি একটি উপহারের টুকরো পেয়েছেন!", am="የስጦታ ቁራጭ አገኘህ!",
  my="လက်ဆောင်အပိုင်းတစ်ခု တွေ့ပြီ!", hi="आपको उपहार का एक टुकड़ा मिला!", af="Jy het 'n geskenkstukkie gekry!",
  ur="آپ کو تحفے کا ایک ٹکڑا ملا!", sw="Umepata kipande cha zawadi!", fa="یک تکه هدیه پیدا کردی!",
  tr="Bir hediye parçası buldun!")

T(49, "fragment popup claim and welcome envelope claim", **CLAIM)

T(50, "fragment popup: decline", **NO_THANKS)

T(51, "gift view: bottom text (the coin gift is the only one that is ever swapped)",
  en="Collect 10 coin gift pieces and swap them for 500 coins!",
  fr="Réunis 10 morceaux du cadeau pièces et échange-les contre 500 pièces !",
  it="Raccogli 10 pezzi del regalo monete e scambiali con 500 monete!",
  es="¡Reúne 10 piezas del regalo de monedas y cámbialas por 500 monedas!",
  th="สะสมชิ้นส่วนของขวัญเหรียญ 10 ชิ้น แล้วแลกเป็น 500 เหรียญ!",
  jp="コインギフトのかけらを10個集めて、500コインと交換しよう！",
  pt="Junte 10 peças do presente de moedas e troque por 500 moedas!",
  id="Kumpulkan 10 kepingan hadiah koin dan tukar dengan 500 koin!",
  de="Sammle 10 Teile des Münzgeschenks und tausche sie gegen 500 Münzen!",
  zu="Qoqa izingcezu eziyi-10 zesipho sezinhlamvu zemali bese uzishintsha ngezinhlamvu zemali ezingu-500!",
  ar="اجمع 10 قطع من هدية العملات واستبدلها بـ 500 عملة!",
  vn="Gom 10 mảnh quà xu để đổi lấy 500 xu!",
  bn="কয়েন উপহারের 10টি টুকরো জমিয়ে 500 কয়েনে বদলে নিন!",
  am="የሳንቲም ስጦታ 10 ቁርጥራጮችን ሰብስበህ በ500 ሳንቲሞች ቀይራቸው!",
  my="ဒင်္ဂါးလက်ဆောင်အပိုင်း 10 ခု စုပြီး ဒင်္ဂါး 500 နဲ့ လဲလိုက်ပါ!",
  hi="सिक्का उपहार के 10 टुकड़े जमा करें और उन्हें 500 सिक्कों से बदलें!",
  af="Versamel 10 muntgeskenkstukkies en ruil hulle vir 500 munte!",
  ur="سکوں کے تحفے کے 10 ٹکڑے جمع کریں اور انہیں 500 سکوں سے بدلیں!",
  sw="Kusanya vipande 10 vya zawadi ya sarafu na uvibadilishe kwa sarafu 500!",
  fa="10 تکه از هدیه سکه جمع کن و آن‌ها را با 500 سکه عوض کن!",
  tr="Jeton hediyesinin 10 parçasını topla, 500 jetonla takas et!")

T(52, "puzzle bubble label, skin row ready caption and skin dialog claim", **CLAIM)

T(53, "redeem shop: row title (game currency) and ready caption (cash)",
  en="Reward target", fr="Objectif de récompense", it="Obiettivo premio", es="Meta de recompensa",
  th="เป้าหมายรางวัล", jp="報酬の目標", pt="Meta de recompensa", id="Target hadiah", de="Belohnungsziel",
  zu="Umgomo womklomelo", ar="هدف المكافأة", vn="Mục tiêu phần thưởng", bn="পুরস্কারের লক্ষ্য",
  am="የሽልማት ግብ", my="ဆုပန်းတိုင်", hi="इनाम का लक्ष्य", af="Beloningsdoelwit", ur="انعام کا ہدف",
  sw="Lengo la zawadi", fa="هدف جایزه", tr="Ödül hedefi")

T(54, "redeem shop: row redeem button", **REDEEM)

T(55, "account popup: title", **REQUEST)

T(56, "account popup: top text",
  en="Enter an e-mail or account number for this request.",
  fr="Saisis un e-mail ou un numéro de compte pour cette demande.",
  it="Inserisci un'e-mail o un numero di account per questa richiesta.",
  es="Escribe un correo o un número de cuenta para esta solicitud.",
  th="กรอกอีเมลหรือหมายเลขบัญชีสำหรับคำขอนี้",
  jp="このリクエスト用のメールアドレスまたはアカウント番号を入力してください。",
  pt="Digite um e-mail ou número de conta para este pedido.",
  id="Masukkan email atau nomor akun untuk permintaan ini.",
  de="Gib eine E-Mail oder Kontonummer für diese Anfrage ein.",
  zu="Faka i-imeyili noma inombolo ye-akhawunti yalesi sicelo.",
  ar="أدخل بريدًا إلكترونيًا أو رقم حساب لهذا الطلب.",
  vn="Nhập email hoặc số tài khoản cho yêu cầu này.",
  bn="এই অনুরোধের জন্য একটি ইমেল বা অ্যাকাউন্ট নম্বর লিখুন।",
  am="ለዚህ ጥያቄ ኢሜይል ወይም የመለያ ቁጥር ያስገቡ።",
  my="ဤတောင်းဆိုချက်အတွက် အီးမေးလ် သို့မဟုတ် အကောင့်နံပါတ် ထည့်ပါ။",
  hi="इस अनुरोध के लिए ईमेल या खाता नंबर डालें।",
  af="Tik 'n e-posadres of rekeningnommer vir hierdie versoek in.",
  ur="اس درخواست کے لیے ای میل یا اکاؤنٹ نمبر درج کریں۔",
  sw="Weka barua pepe au namba ya akaunti kwa ombi hili.",
  fa="برای این درخواست یک ایمیل یا شماره حساب وارد کن.",
  tr="Bu talep için bir e-posta ya da hesap numarası gir.")

T(57, "account popup: input placeholder",
  en="E-mail or account number", fr="E-mail ou numéro de compte", it="E-mail o numero di account",
  es="Correo o número de cuenta", th="อีเมลหรือหมายเลขบัญชี", jp="メールまたはアカウント番号",
  pt="E-mail ou número da conta", id="Email atau nomor akun", de="E-Mail oder Kontonummer",
  zu="I-imeyili noma inombolo ye-akhawunti", ar="البريد الإلكتروني أو رقم الحساب", vn="Email hoặc số tài khoản",
  bn="ইমেল বা অ্যাকাউন্ট নম্বর", am="ኢሜይል ወይም የመለያ ቁጥር", my="အီးမေးလ် သို့မဟုတ် အကောင့်နံပါတ်",
  hi="ईमेल या खाता नंबर", af="E-pos of rekeningnommer", ur="ای میل یا اکاؤنٹ نمبر",
  sw="Barua pepe au namba ya akaunti", fa="ایمیل یا شماره حساب", tr="E-posta ya da hesap numarası")

T(58, "account popup: confirm button",
  en="Confirm", fr="Confirmer", it="Conferma", es="Confirmar", th="ยืนยัน", jp="確定", pt="Confirmar",
  id="Konfirmasi", de="Bestätigen", zu="Qinisekisa", ar="تأكيد", vn="Xác nhận", bn="নিশ্চিত করুন", am="አረጋግጥ",
  my="အတည်ပြုမည်", hi="पुष्टि करें", af="Bevestig", ur="تصدیق کریں", sw="Thibitisha", fa="تأیید", tr="Onayla")

T(59, "order popup and cash redeem shop: title", **REDEEM)

T(60, "order popup and progress popup: button",
  en="OK", fr="D'accord", it="Va bene", es="Vale", th="ตกลง", jp="わかった", pt="Certo", id="Oke",
  de="Alles klar", zu="Kulungile", ar="حسنًا", vn="Đồng ý", bn="ঠিক আছে", am="እሺ", my="အိုကေ", hi="ठीक है",
  af="Reg so", ur="ٹھیک ہے", sw="Sawa", fa="باشه", tr="Tamam")

T(61, "order popup: notice before the level count 50 (text 90 follows)",
  en="Request saved on this device! Play ",
  fr="Demande enregistrée sur cet appareil ! Joue ",
  it="Richiesta salvata su questo dispositivo! Gioca altri ",
  es="¡Solicitud guardada en este dispositivo! Juega ",
  th="บันทึกคำขอไว้ในเครื่องนี้แล้ว! เล่นอีก ",
  jp="リクエストをこの端末に保存しました！あと ",
  pt="Pedido salvo neste aparelho! Jogue mais ",
  id="Permintaan disimpan di perangkat ini! Mainkan ",
  de="Anfrage auf diesem Gerät gespeichert! Spiel noch ",
  zu="Isicelo sigcinwe kule divayisi! Dlala amanye amazinga ",
  ar="تم حفظ الطلب على هذا الجهاز! العب ",
  vn="Đã lưu yêu cầu trên thiết bị này! Chơi thêm ",
  bn="অনুরোধটি এই ডিভাইসে সেভ হয়েছে! এগোতে আরও ",
  am="ጥያቄው በዚህ መሣሪያ ላይ ተቀምጧል! ወደፊት እንዲሄድ ተጨማሪ ",
  my="တောင်းဆိုချက်ကို ဤစက်တွင် သိမ်းပြီးပါပြီ! ရှေ့ဆက်ရန် နောက်ထပ် ",
  hi="अनुरोध इस डिवाइस पर सेव हो गया! इसे आगे बढ़ाने के लिए ",
  af="Versoek op hierdie toestel gestoor! Speel nog ",
  ur="درخواست اس ڈیوائس پر محفوظ ہو گئی! اسے آگے بڑھانے کے لیے مزید ",
  sw="Ombi limehifadhiwa kwenye kifaa hiki! Cheza viwango ",
  fa="درخواست روی همین دستگاه ذخیره شد! برای جلو رفتنش ",
  tr="Talebin bu cihaza kaydedildi! İlerlemesi için ")

T(62, "order row: title while levels are played (a 0/50 bar follows)",
  en="Play 50 levels to move on", fr="Joue 50 niveaux pour avancer", it="Gioca 50 livelli per avanzare",
  es="Juega 50 niveles para avanzar", th="เล่น 50 ด่านเพื่อไปต่อ", jp="50レベルプレイして先へ進もう",
  pt="Jogue 50 níveis para avançar", id="Mainkan 50 tahap untuk lanjut", de="Spiel 50 Level, um weiterzukommen",
  zu="Dlala amazinga angu-50 ukuze uqhubeke", ar="العب 50 مستوى للتقدّم", vn="Chơi 50 màn để tiếp tục",
  bn="এগোতে 50টি লেভেল খেলুন", am="ለመቀጠል 50 ደረጃዎችን ተጫወት", my="ရှေ့ဆက်ရန် 50 ဆင့် ကစားပါ",
  hi="आगे बढ़ने के लिए 50 लेवल खेलें", af="Speel 50 vlakke om aan te gaan", ur="آگے بڑھنے کے لیے 50 لیول کھیلیں",
  sw="Cheza viwango 50 ili kusonga mbele", fa="برای ادامه 50 مرحله بازی کن", tr="İlerlemek için 50 seviye oyna")

T(63, "order row: fixed levels label",
  en="Levels", fr="Niveaux", it="Livelli", es="Niveles", th="ด่าน", jp="レベル", pt="Níveis", id="Tahap",
  de="Level", zu="Amazinga", ar="المستويات", vn="Màn chơi", bn="লেভেল", am="ደረጃዎች", my="အဆင့်များ", hi="लेवल",
  af="Vlakke", ur="لیولز", sw="Viwango", fa="مراحل", tr="Seviyeler")

T(64, "order row: prefix of the waiting countdown",
  en="Waiting:", fr="En attente :", it="In attesa:", es="En espera:", th="รอ:", jp="待機中:", pt="Aguardando:",
  id="Menunggu:", de="Wartezeit:", zu="Kulindwe:", ar="في الانتظار:", vn="Đang chờ:", bn="অপেক্ষায়:",
  am="በመጠባበቅ ላይ፦", my="စောင့်ဆိုင်းနေသည်:", hi="प्रतीक्षा में:", af="Wag:", ur="انتظار:", sw="Inasubiri:",
  fa="در انتظار:", tr="Bekleniyor:")

T(65, "order row: after the queue position",
  en="requests ahead of you", fr="demandes avant la tienne", it="richieste prima della tua",
  es="solicitudes por delante", th="คำขอก่อนหน้าคุณ", jp="件が先に並んでいます", pt="pedidos na sua frente",
  id="permintaan di depanmu", de="Anfragen vor dir", zu="izicelo eziphambi kwakho", ar="طلبًا قبلك",
  vn="yêu cầu trước bạn", bn="টি অনুরোধ আপনার আগে", am="ጥያቄዎች ከእርስዎ በፊት", my="ခု သင့်ရှေ့တွင် ရှိသည်",
  hi="अनुरोध आपसे आगे", af="versoeke voor jou", ur="درخواستیں آپ سے آگے", sw="maombi mbele yako",
  fa="درخواست جلوتر از شما", tr="talep senden önde")

T(66, "order row: after today's level count and /30",
  en="levels today: reach 30 to move up!", fr="niveaux aujourd'hui : atteins 30 pour avancer !",
  it="livelli oggi: arriva a 30 per salire!", es="niveles hoy: ¡llega a 30 para subir!",
  th="ด่านวันนี้: ครบ 30 เพื่อขยับคิว!", jp="レベル（今日）：30で順番が上がるよ！",
  pt="níveis hoje: chegue a 30 para subir!", id="tahap hari ini: capai 30 untuk naik!",
  de="Level heute: schaff 30, um aufzurücken!", zu="amazinga namuhla: fika ku-30 ukuze ukhuphuke!",
  ar="مستوى اليوم: صِل إلى 30 لتتقدّم!", vn="màn hôm nay: đạt 30 để lên hạng!",
  bn="লেভেল আজ: 30-এ পৌঁছালে এগিয়ে যাবেন!", am="ደረጃዎች ዛሬ፦ ወደፊት ለመሄድ 30 ይድረሱ!",
  my="ဆင့် ယနေ့: 30 ပြည့်ရင် တန်းစီ ရှေ့တိုးမယ်!", hi="लेवल आज: आगे बढ़ने के लिए 30 तक पहुँचें!",
  af="vlakke vandag: haal 30 om op te skuif!", ur="لیول آج: آگے بڑھنے کے لیے 30 تک پہنچیں!",
  sw="viwango leo: fikia 30 upande juu!", fa="مرحله امروز: به 30 برس تا جلو بروی!",
  tr="seviye bugün: 30'a ulaş, öne geç!")

T(67, "ad tip: no video could be shown",
  en="No video right now. Try again later!", fr="Pas de vidéo pour le moment. Réessaie plus tard !",
  it="Nessun video al momento. Riprova più tardi!", es="No hay vídeo ahora. ¡Inténtalo más tarde!",
  th="ตอนนี้ยังไม่มีวิดีโอ ลองใหม่ภายหลังนะ!", jp="今は動画がありません。あとでもう一度試してね！",
  pt="Nenhum vídeo agora. Tente mais tarde!", id="Belum ada video. Coba lagi nanti!",
  de="Gerade kein Video da. Versuch es später nochmal!", zu="Ayikho ividiyo okwamanje. Zama futhi kamuva!",
  ar="لا يوجد فيديو الآن. حاول لاحقًا!", vn="Hiện chưa có video. Hãy thử lại sau!",
  bn="এখন কোনো ভিডিও নেই। পরে আবার চেষ্টা করুন!", am="አሁን ቪዲዮ የለም። ቆይተው እንደገና ይሞክሩ!",
  my="ယခု ဗီဒီယို မရှိသေးပါ။ နောက်မှ ထပ်ကြိုးစားပါ!", hi="अभी कोई वीडियो नहीं है। बाद में फिर कोशिश करें!",
  af="Geen video nou nie. Probeer later weer!", ur="ابھی کوئی ویڈیو نہیں۔ بعد میں دوبارہ کوشش کریں!",
  sw="Hakuna video sasa hivi. Jaribu tena baadaye!", fa="فعلاً ویدیویی نیست. بعداً دوباره امتحان کن!",
  tr="Şu an video yok. Sonra tekrar dene!")

T(68, "toast: not enough coins",
  en="Not enough coins!", fr="Pas assez de pièces !", it="Monete insufficienti!",
  es="¡No tienes suficientes monedas!", th="เหรียญไม่พอ!", jp="コインが足りません！", pt="Moedas insuficientes!",
  id="Koin tidak cukup!", de="Nicht genug Münzen!", zu="Izinhlamvu zemali azanele!", ar="العملات غير كافية!",
  vn="Không đủ xu!", bn="যথেষ্ট কয়েন নেই!", am="በቂ ሳንቲም የለም!", my="ဒင်္ဂါး မလုံလောက်ပါ!",
  hi="पर्याप्त सिक्के नहीं हैं!", af="Nie genoeg munte nie!", ur="سکے کافی نہیں!", sw="Sarafu hazitoshi!",
  fa="سکه کافی نیست!", tr="Yeterli jeton yok!")

T(69, "toast: video tip",
  en="Watch a video for a bonus!", fr="Regarde une vidéo pour un bonus !", it="Guarda un video per un bonus!",
  es="¡Mira un vídeo y llévate un extra!", th="ดูวิดีโอรับโบนัส!", jp="動画を見てボーナスをゲット！",
  pt="Assista a um vídeo e ganhe um bônus!", id="Tonton video untuk bonus!",
  de="Sieh dir ein Video für einen Bonus an!", zu="Buka ividiyo uthole ibhonasi!",
  ar="شاهد فيديو واحصل على مكافأة!", vn="Xem video để nhận thưởng!", bn="বোনাস পেতে একটি ভিডিও দেখুন!",
  am="ለጉርሻ ቪዲዮ ተመልከት!", my="ဘောနပ်စ်အတွက် ဗီဒီယို ကြည့်ပါ!", hi="बोनस के लिए वीडियो देखें!",
  af="Kyk 'n video vir 'n bonus!", ur="بونس کے لیے ویڈیو دیکھیں!", sw="Tazama video upate bonasi!",
  fa="یک ویدیو ببین و جایزه بگیر!", tr="Bonus için bir video izle!")

T(70, "guide: the side menu button on the currency bar",
  en="Tap here to open the menu!", fr="Touche ici pour ouvrir le menu !", it="Tocca qui per aprire il menu!",
  es="¡Toca aquí para abrir el menú!", th="แตะตรงนี้เพื่อเปิดเมนู!", jp="ここをタップしてメニューを開こう！",
  pt="Toque aqui para abrir o menu!", id="Ketuk di sini untuk membuka menu!",
  de="Tippe hier, um das Menü zu öffnen!", zu="Thepha lapha ukuze uvule imenyu!", ar="انقر هنا لفتح القائمة!",
  vn="Chạm vào đây để mở menu!", bn="মেনু খুলতে এখানে ট্যাপ করুন!", am="ምናሌውን ለመክፈት እዚህ ይንኩ!",
  my="မီနူးဖွင့်ရန် ဒီမှာ နှိပ်ပါ!", hi="मेनू खोलने के लिए यहाँ टैप करें!",
  af="Tik hier om die kieslys oop te maak!", ur="مینو کھولنے کے لیے یہاں ٹیپ کریں!",
  sw="Gusa hapa kufungua menyu!", fa="برای باز کردن منو اینجا ضربه بزن!", tr="Menüyü açmak için buraya dokun!")

T(71, "guide: the redeem entry inside the side menu",
  en="Tap Redeem to see your reward targets!",
  fr="Touche Échanger pour voir tes objectifs de récompense !",
  it="Tocca Riscatta per vedere i tuoi obiettivi premio!",
  es="¡Toca Canjear para ver tus metas de recompensa!",
  th="แตะ แลกรางวัล เพื่อดูเป้าหมายรางวัลของคุณ!",
  jp="「交換」をタップして報酬の目標を見よう！",
  pt="Toque em Resgatar para ver suas metas de recompensa!",
  id="Ketuk Tukar untuk melihat target hadiahmu!",
  de="Tippe auf Einlösen, um deine Belohnungsziele zu sehen!",
  zu="Thepha u-Shintsha ukuze ubone imigomo yakho yemiklomelo!",
  ar="انقر على استبدال لرؤية أهداف مكافآتك!",
  vn="Chạm Đổi thưởng để xem các mục tiêu phần thưởng!",
  bn="আপনার পুরস্কারের লক্ষ্য দেখতে রিডিম-এ ট্যাপ করুন!",
  am="የሽልማት ግቦችዎን ለማየት ቀይርን ይንኩ!",
  my="ဆုပန်းတိုင်များကို ကြည့်ရန် လဲလှယ် ကို နှိပ်ပါ!",
  hi="अपने इनाम के लक्ष्य देखने के लिए रिडीम पर टैप करें!",
  af="Tik op Ruil in om jou beloningsdoelwitte te sien!",
  ur="اپنے انعامی اہداف دیکھنے کے لیے ریڈیم پر ٹیپ کریں!",
  sw="Gusa Komboa uone malengo yako ya zawadi!",
  fa="برای دیدن هدف‌های جایزه‌ات روی تبدیل ضربه بزن!",
  tr="Ödül hedeflerini görmek için Takas'a dokun!")

T(72, "cash redeem shop guide: the card strip",
  en="Pick a card you like", fr="Choisis une carte qui te plaît", it="Scegli una carta che ti piace",
  es="Elige la tarjeta que te guste", th="เลือกการ์ดที่ชอบ", jp="好きなカードを選ぼう",
  pt="Escolha um cartão que você curte", id="Pilih kartu yang kamu suka", de="Such dir eine Karte aus",
  zu="Khetha ikhadi olithandayo", ar="اختر البطاقة التي تعجبك", vn="Chọn thẻ bạn thích", bn="পছন্দের কার্ড বাছুন",
  am="የሚወዱትን ካርድ ይምረጡ", my="ကြိုက်တဲ့ကတ် ရွေးပါ", hi="अपनी पसंद का कार्ड चुनें",
  af="Kies 'n kaart waarvan jy hou", ur="اپنی پسند کا کارڈ چنیں", sw="Chagua kadi unayoipenda",
  fa="کارتی که دوست داری انتخاب کن", tr="Sevdiğin bir kartı seç")

T(73, "redeem shop hint (no widget shows it)",
  en="Reach a target to redeem it", fr="Atteins un objectif pour l'échanger",
  it="Raggiungi un obiettivo per riscattarlo", es="Alcanza una meta para canjearla",
  th="ทำให้ถึงเป้าหมายเพื่อแลกรางวัล", jp="目標に届いたら交換できます", pt="Alcance uma meta para resgatá-la",
  id="Capai target untuk menukarnya", de="Erreiche ein Ziel, um es einzulösen",
  zu="Fika emgomweni ukuze uwushintshe", ar="حقّق هدفًا لتستبدله", vn="Đạt mục tiêu để đổi thưởng",
  bn="রিডিম করতে একটি লক্ষ্যে পৌঁছান", am="ለመቀየር ግብ ላይ ይድረሱ", my="လဲလှယ်ရန် ပန်းတိုင်သို့ ရောက်ပါ",
  hi="रिडीम करने के लिए लक्ष्य तक पहुँचें", af="Bereik 'n doelwit om dit in te ruil",
  ur="ریڈیم کرنے کے لیے ہدف تک پہنچیں", sw="Fikia lengo ili ulikomboe", fa="به یک هدف برس تا تبدیلش کنی",
  tr="Takas için bir hedefe ulaş")

T(74, "redeem shop guide: the back button",
  en="Tap here to go back", fr="Touche ici pour revenir", it="Tocca qui per tornare indietro",
  es="Toca aquí para volver", th="แตะตรงนี้เพื่อย้อนกลับ", jp="ここをタップして戻る", pt="Toque aqui para voltar",
  id="Ketuk di sini untuk kembali", de="Tippe hier, um zurückzugehen", zu="Thepha lapha ukuze ubuyele emuva",
  ar="انقر هنا للرجوع", vn="Chạm vào đây để quay lại", bn="ফিরে যেতে এখানে ট্যাপ করুন", am="ለመመለስ እዚህ ይንኩ",
  my="နောက်သို့ ပြန်ရန် ဒီမှာ နှိပ်ပါ", hi="वापस जाने के लिए यहाँ टैप करें", af="Tik hier om terug te gaan",
  ur="واپس جانے کے لیے یہاں ٹیپ کریں", sw="Gusa hapa kurudi nyuma", fa="برای برگشت اینجا ضربه بزن",
  tr="Geri dönmek için buraya dokun")

T(75, "first-play guide with the hand",
  en="Hold the screen to fire!", fr="Maintiens l'écran pour tirer !",
  it="Tieni premuto lo schermo per sparare!", es="¡Mantén pulsada la pantalla para disparar!",
  th="กดค้างที่หน้าจอเพื่อยิง!", jp="画面を長押しして発射！", pt="Segure a tela para atirar!",
  id="Tahan layar untuk menembak!", de="Halte den Bildschirm gedrückt, um zu feuern!",
  zu="Bamba isikrini ukuze udubule!", ar="اضغط مطولًا على الشاشة للإطلاق!", vn="Giữ màn hình để bắn!",
  bn="ছুড়তে স্ক্রিন চেপে ধরে রাখুন!", am="ለመተኮስ ማያ ገጹን ይያዙ!", my="ပစ်ရန် မျက်နှာပြင်ကို ဖိထားပါ!",
  hi="फ़ायर करने के लिए स्क्रीन दबाए रखें!", af="Hou die skerm in om te skiet!",
  ur="فائر کرنے کے لیے اسکرین دبائے رکھیں!", sw="Shikilia skrini ili kufyatua!",
  fa="برای شلیک صفحه را نگه دار!", tr="Ateş etmek için ekranı basılı tut!")

T(76, "game-currency redeem shop guide: the game tabs",
  en="Choose a game", fr="Choisis un jeu", it="Scegli un gioco", es="Elige un juego", th="เลือกเกม",
  jp="ゲームを選ぼう", pt="Escolha um jogo", id="Pilih game", de="Wähle ein Spiel", zu="Khetha umdlalo",
  ar="اختر لعبة", vn="Chọn một trò chơi", bn="একটি গেম বাছুন", am="ጨዋታ ይምረጡ", my="ဂိမ်းတစ်ခု ရွေးပါ",
  hi="एक गेम चुनें", af="Kies 'n speletjie", ur="ایک گیم چنیں", sw="Chagua mchezo", fa="یک بازی انتخاب کن",
  tr="Bir oyun seç")

T(77, "free gift caption (no widget shows it)",
  en="Free gift", fr="Cadeau gratuit", it="Regalo gratis", es="Regalo gratis", th="ของขวัญฟรี", jp="無料ギフト",
  pt="Presente grátis", id="Hadiah gratis", de="Gratisgeschenk", zu="Isipho samahhala", ar="هدية مجانية",
  vn="Quà miễn phí", bn="ফ্রি উপহার", am="ነጻ ስጦታ", my="အခမဲ့ လက်ဆောင်", hi="मुफ़्त उपहार", af="Gratis geskenk",
  ur="مفت تحفہ", sw="Zawadi ya bure", fa="هدیه رایگان", tr="Bedava hediye")

T(78, "flying gift popup: title",
  en="A gift flew by!", fr="Un cadeau passe par là !", it="È passato un regalo volante!",
  es="¡Pasó un regalo volando!", th="ของขวัญลอยมาแล้ว!", jp="ギフトが飛んできた！", pt="Um presente passou voando!",
  id="Ada hadiah terbang lewat!", de="Ein Geschenk fliegt vorbei!", zu="Kundiza isipho!",
  ar="هدية طائرة مرّت من هنا!", vn="Một món quà bay ngang qua!", bn="একটা উপহার উড়ে এল!", am="ስጦታ በረረ መጣ!",
  my="လက်ဆောင်တစ်ခု ပျံလာပြီ!", hi="एक उपहार उड़कर आया!", af="'n Geskenk het verbygevlieg!",
  ur="ایک تحفہ اڑتا ہوا آیا!", sw="Zawadi imeruka hapa!", fa="یک هدیه پرواز کرد و آمد!", tr="Uçan bir hediye geldi!")

T(79, "flying gift popup: claim", **CLAIM)

T(80, "flying gift popup: decline", **NO_THANKS)

# Currencies of the six games, in the order of texts 33 to 38.
T(81, "game-currency shop: currency of game 1",
  en="Racer Coins", fr="Pièces de course", it="Monete corsa", es="Monedas de carrera", th="เหรียญนักซิ่ง",
  jp="レーサーコイン", pt="Moedas de corrida", id="Koin Pembalap", de="Rennmünzen", zu="Izinhlamvu Zomjaho",
  ar="عملات السباق", vn="Xu đua", bn="রেসার কয়েন", am="የውድድር ሳንቲሞች", my="ပြိုင်ပွဲ ဒင်္ဂါး",
  hi="रेसर सिक्के", af="Renmunte", ur="ریسر سکے", sw="Sarafu za Mbio", fa="سکه‌های مسابقه", tr="Yarış Jetonları")

T(82, "game-currency shop: currency of game 2",
  en="Castle Gems", fr="Gemmes du château", it="Gemme del castello", es="Gemas del castillo", th="อัญมณีปราสาท",
  jp="キャッスルジェム", pt="Gemas do castelo", id="Permata Kastil", de="Burgjuwelen", zu="Amagugu Enqaba",
  ar="جواهر القلعة", vn="Đá quý lâu đài", bn="দুর্গের রত্ন", am="የቤተ መንግሥት እንቁዎች", my="ရဲတိုက် ကျောက်မျက်",
  hi="किले के रत्न", af="Kasteeljuwele", ur="قلعے کے جواہر", sw="Vito vya Ngome", fa="جواهر قلعه",
  tr="Kale Mücevherleri")

T(83, "game-currency shop: currency of game 3",
  en="Ninja Stars", fr="Étoiles ninja", it="Stelle ninja", es="Estrellas ninja", th="ดาวนินจา", jp="忍者スター",
  pt="Estrelas ninja", id="Bintang Ninja", de="Ninjasterne", zu="Izinkanyezi ZeNinja", ar="نجوم النينجا",
  vn="Sao ninja", bn="নিনজা তারা", am="የኒንጃ ኮከቦች", my="နင်ဂျာ ကြယ်", hi="निंजा सितारे", af="Ninjasterre",
  ur="ننجا ستارے", sw="Nyota za Ninja", fa="ستاره‌های نینجا", tr="Ninja Yıldızları")

T(84, "game-currency shop: currency of game 4",
  en="Sea Pearls", fr="Perles marines", it="Perle marine", es="Perlas marinas", th="ไข่มุกทะเล", jp="シーパール",
  pt="Pérolas do mar", id="Mutiara Laut", de="Meeresperlen", zu="Amaparele Olwandle", ar="لآلئ البحر",
  vn="Ngọc trai biển", bn="সাগরের মুক্তো", am="የባሕር ዕንቁዎች", my="ပင်လယ် ပုလဲ", hi="समुद्री मोती",
  af="Seepêrels", ur="سمندری موتی", sw="Lulu za Bahari", fa="مرواریدهای دریا", tr="Deniz İncileri")

T(85, "game-currency shop: currency of game 5",
  en="Star Seeds", fr="Graines d'étoile", it="Semi di stella", es="Semillas estelares", th="เมล็ดดวงดาว",
  jp="スターシード", pt="Sementes estelares", id="Benih Bintang", de="Sternensamen", zu="Imbewu Yezinkanyezi",
  ar="بذور النجوم", vn="Hạt giống sao", bn="তারার বীজ", am="የኮከብ ዘሮች", my="ကြယ် မျိုးစေ့", hi="तारों के बीज",
  af="Sterresaad", ur="ستاروں کے بیج", sw="Mbegu za Nyota", fa="دانه‌های ستاره", tr="Yıldız Tohumları")

T(86, "game-currency shop: currency of game 6",
  en="Robo Bolts", fr="Boulons robot", it="Bulloni robot", es="Tornillos robot", th="น็อตหุ่นยนต์", jp="ロボボルト",
  pt="Parafusos robô", id="Baut Robot", de="Roboterbolzen", zu="Amabhawodi Erobhothi", ar="براغي الروبوت",
  vn="Bu lông robot", bn="রোবো বোল্ট", am="የሮቦት ብሎኖች", my="စက်ရုပ် မူလီ", hi="रोबो बोल्ट", af="Robotboute",
  ur="روبو بولٹ", sw="Boliti za Roboti", fa="پیچ‌های ربات", tr="Robot Cıvataları")

T(87, "level-fail panel: title",
  en="Level failed", fr="Niveau échoué", it="Livello fallito", es="Nivel fallido", th="ผ่านด่านไม่สำเร็จ",
  jp="レベル失敗", pt="Nível perdido", id="Tahap gagal", de="Level verloren", zu="Izinga lehlulekile",
  ar="فشل المستوى", vn="Thua màn", bn="লেভেল ব্যর্থ", am="ደረጃው አልተሳካም", my="အဆင့် ရှုံးသွားပြီ",
  hi="लेवल फ़ेल", af="Vlak misluk", ur="لیول ناکام", sw="Kiwango kimeshindwa", fa="مرحله را باختی",
  tr="Seviye başarısız")

T(88, "level-fail panel: best score label",
  en="Best", fr="Record", it="Record", es="Récord", th="ดีที่สุด", jp="ベスト", pt="Recorde", id="Terbaik",
  de="Rekord", zu="Okuhamba phambili", ar="الأفضل", vn="Cao nhất", bn="সেরা", am="ምርጥ", my="အကောင်းဆုံး",
  hi="सर्वश्रेष्ठ", af="Beste", ur="بہترین", sw="Bora", fa="بهترین", tr="En iyi")

T(89, "level-fail panel: continue (revive) button",
  en="Continue", fr="Continuer", it="Continua", es="Continuar", th="เล่นต่อ", jp="続ける", pt="Continuar",
  id="Lanjut", de="Weiter", zu="Qhubeka", ar="متابعة", vn="Tiếp tục", bn="চালিয়ে যান", am="ቀጥል",
  my="ဆက်ကစားမည်", hi="जारी रखें", af="Gaan voort", ur="جاری رکھیں", sw="Endelea", fa="ادامه", tr="Devam et")

T(90, "order popup: after the level count 50",
  en="more levels to move it forward.", fr="niveaux de plus pour la faire avancer.",
  it="livelli per farla avanzare.", es="niveles más para que avance.", th="ด่าน เพื่อให้คำขอเดินหน้า",
  jp="レベルプレイすると先に進みます。", pt="níveis para ele avançar.", id="tahap lagi agar permintaan berlanjut.",
  de="Level, damit es weitergeht.", zu="ukuze siqhubekele phambili.", ar="مستوى إضافيًا لتقدّمه.",
  vn="màn để yêu cầu tiến lên.", bn="টি লেভেল খেলুন।", am="ደረጃዎችን ተጫወት።", my="ဆင့် ကစားပါ။",
  hi="लेवल और खेलें।", af="vlakke om dit vorentoe te skuif.", ur="لیول کھیلیں۔",
  sw="zaidi ili lisonge mbele.", fa="مرحله دیگر بازی کن.", tr="seviye daha oyna.")

T(91, "skin dialog: main text",
  en="Watch a video to get more skin pieces!",
  fr="Regarde une vidéo pour obtenir plus de morceaux d'apparence !",
  it="Guarda un video per altri pezzi dell'aspetto!",
  es="¡Mira un vídeo para conseguir más piezas de aspecto!",
  th="ดูวิดีโอเพื่อรับชิ้นส่วนสกินเพิ่ม!", jp="動画を見てスキンのかけらをもっとゲット！",
  pt="Assista a um vídeo para ganhar mais peças de visual!",
  id="Tonton video untuk dapat lebih banyak kepingan tampilan!",
  de="Sieh dir ein Video an und hol dir mehr Designteile!",
  zu="Buka ividiyo uthole izingcezu eziningi zokubukeka!", ar="شاهد فيديو لتحصل على قطع مظهر إضافية!",
  vn="Xem video để nhận thêm mảnh trang phục!", bn="আরও স্কিনের টুকরো পেতে একটি ভিডিও দেখুন!",
  am="ተጨማሪ የገጽታ ቁርጥራጮችን ለማግኘት ቪዲዮ ይመልከቱ!", my="စကင်အပိုင်း ပိုရဖို့ ဗီဒီယို ကြည့်ပါ!",
  hi="ज़्यादा स्किन टुकड़े पाने के लिए वीडियो देखें!", af="Kyk 'n video vir meer voorkomsstukkies!",
  ur="مزید اسکن کے ٹکڑے پانے کے لیے ویڈیو دیکھیں!", sw="Tazama video upate vipande zaidi vya mwonekano!",
  fa="یک ویدیو ببین تا تکه‌های ظاهر بیشتری بگیری!", tr="Daha fazla görünüm parçası için video izle!")

T(92, "skin dialog: title",
  en="More pieces", fr="Plus de morceaux", it="Altri pezzi", es="Más piezas", th="ชิ้นส่วนเพิ่ม", jp="かけらを追加",
  pt="Mais peças", id="Kepingan tambahan", de="Mehr Teile", zu="Izingcezu ezengeziwe", ar="قطع إضافية",
  vn="Thêm mảnh", bn="আরও টুকরো", am="ተጨማሪ ቁርጥራጮች", my="အပိုင်း ပိုများ", hi="और टुकड़े",
  af="Meer stukkies", ur="مزید ٹکڑے", sw="Vipande zaidi", fa="تکه‌های بیشتر", tr="Daha fazla parça")

T(93, "order row: title while the request is in the queue",
  en="In the queue", fr="Dans la file", it="In coda", es="En la cola", th="อยู่ในคิว", jp="順番待ち",
  pt="Na fila", id="Dalam antrean", de="In der Warteschlange", zu="Kulayini", ar="في قائمة الانتظار",
  vn="Đang xếp hàng", bn="সারিতে আছে", am="በወረፋ ላይ", my="တန်းစီထားသည်", hi="कतार में", af="In die tou",
  ur="قطار میں", sw="Kwenye foleni", fa="در صف", tr="Sırada")

T(94, "toast: cash balance too low",
  en="Not enough cash!", fr="Pas assez d'argent !", it="Contanti insufficienti!",
  es="¡No tienes suficiente dinero!", th="เงินสดไม่พอ!", jp="キャッシュが足りません！", pt="Dinheiro insuficiente!",
  id="Uang tidak cukup!", de="Nicht genug Guthaben!", zu="Imali ayanele!", ar="الرصيد النقدي غير كافٍ!",
  vn="Không đủ tiền!", bn="যথেষ্ট ক্যাশ নেই!", am="በቂ ገንዘብ የለም!", my="ငွေ မလုံလောက်ပါ!",
  hi="पर्याप्त कैश नहीं है!", af="Nie genoeg kontant nie!", ur="کیش کافی نہیں!", sw="Pesa hazitoshi!",
  fa="پول کافی نیست!", tr="Yeterli nakit yok!")

T(95, "toast: game-currency balance too low",
  en="Not enough gems!", fr="Pas assez de gemmes !", it="Gemme insufficienti!",
  es="¡No tienes suficientes gemas!", th="อัญมณีไม่พอ!", jp="ジェムが足りません！", pt="Gemas insuficientes!",
  id="Permata tidak cukup!", de="Nicht genug Edelsteine!", zu="Amagugu awanele!", ar="الجواهر غير كافية!",
  vn="Không đủ đá quý!", bn="যথেষ্ট রত্ন নেই!", am="በቂ እንቁ የለም!", my="ကျောက်မျက် မလုံလောက်ပါ!",
  hi="पर्याप्त रत्न नहीं हैं!", af="Nie genoeg edelstene nie!", ur="جواہرات کافی نہیں!", sw="Vito havitoshi!",
  fa="جواهر کافی نیست!", tr="Yeterli mücevher yok!")

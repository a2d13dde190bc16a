<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Chargenname</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Chargenname:</translation>
    </message>
</context>
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>参数错误！</source>
        <translation>Ungültige Parameter!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <source>该制造商下已有同名箱体！</source>
        <translation>Dieser Hersteller hat bereits ein Kabinett dieses Namens!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Bitte Kabinette hinzufügen!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>制造商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Kabinettname</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Kabinettdatei</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Kabinett-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>请选择制造商!</source>
        <translation>Bitte einen Hersteller wählen!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>Der Herstellername darf nur Ziffern, Buchstaben, Unterstriche und Leerzeichen enthalten!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>Der Kabinettname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>Der Kabinettname darf nur Ziffern, Buchstaben, Unterstriche und Leerzeichen enthalten!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>Die Kabinettdatei darf nicht leer sein!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>Die Kabinettdatei existiert nicht!</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Mehrere hinzufügen</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Kabinetttyp</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Bildschirmgröße</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Aktuellen Farbraum speichern</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Farbraumname</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>Der Farbraumname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>Ein Farbraum dieses Namens existiert bereits; bitte anderen wählen!</translation>
    </message>
</context>
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Nr. Master-Karte</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Nr. Master-Port</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Nr. Backup-Karte</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Nr. Backup-Port</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddOffLineDevicesDialog</name>
    <message>
        <source>添加设备</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Bitte nur Ziffern eingeben!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>Höchstens 20 Geräte können kaskadiert werden!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设备数目不能超过200个！</source>
        <translation>Ein Entwurf kann höchstens 200 Geräte enthalten!</translation>
    </message>
</context>
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>18-Bit-Modus aktivieren</translation>
    </message>
    <message>
        <source>启用CrispView</source>
        <translation>CrispView aktivieren</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Die Farbwerte wurden nicht gesendet: kein Gerät verbunden.</translation>
    </message>
</context>
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>Online-Status</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>Empfangskartennummern</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Autom. Verkabelung</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Einrastmodus</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>An Kanten einrasten</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Am Raster einrasten</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>常规</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Quelltyp</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Aktuelle Quelle</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Bildwiederholrate</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>设置失败，请检查设备连接！</source>
        <translation>Einstellen fehlgeschlagen. Bitte Geräteverbindung prüfen!</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>AppGuider</name>
    <message>
        <source>功能</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>Neuer Offline-Entwurf</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>Neuer Online-Entwurf</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Geräte werden aktualisiert</translation>
    </message>
    <message>
        <source>台</source>
        <translation>×</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Bildschirmliste</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Bildschirminformationen werden aktualisiert</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，新设计停在交接处。</source>
        <translation>Das Bearbeitungsfenster ist noch nicht verfügbar; der neue Entwurf endet bei der Übergabe.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Projektdatei</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Aktuellen Verlaufseintrag löschen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay unterstützt die Einstellungen dieses Geräts nicht!</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm </translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Doppelklicken, um den Bildschirm zu konfigurieren</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，显示屏停在交接处。</source>
        <translation>Das Bearbeitungsfenster ist noch nicht verfügbar; die Bildschirme enden bei der Übergabe.</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Dienst verbunden</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Dienst nicht verbunden</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Dienst wurde beendet</translation>
    </message>
    <message>
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>Der Kommunikationsdienst läuft nicht ordnungsgemäß, bitte Software neu starten!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>Der Kommunikationsdienst wurde beendet, das Arbeitsfenster wird geschlossen. Aktuelles Projekt speichern?</translation>
    </message>
    <message>
        <source>工程文件无法打开。</source>
        <translation>Die Projektdatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>设置文件 %1 无法读取：%2
本次使用默认设置，最近工程列表为空；原文件不会被覆盖。</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2
Diesmal gelten die Standardeinstellungen und die Liste der zuletzt verwendeten Projekte ist leer; die Datei selbst wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>语言设置保存失败：%1</source>
        <translation>Die Sprache konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>服务未连接：%1</source>
        <translation>Dienst nicht verbunden: %1</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>Balanced Adjust</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Reference Batch</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Balanced Match</source>
        <translation>Abgleich-Match</translation>
    </message>
    <message>
        <source>Automatic Balanced</source>
        <translation>Autom. Abgleich</translation>
    </message>
    <message>
        <source>Component Different</source>
        <translation>Komponentendifferenz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Enable Balanced</source>
        <translation>Abgleich starten</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Koeffizienten werden hochgeladen, bitte warten.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Upload correction factor failed.</source>
        <translation>Hochladen der Korrekturkoeffizienten fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Umschalten des Abgleichmodus fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Do you want to withdraw the current adjustment coefficent to the initial value?</source>
        <translation>Aktuelle Koeffizienten auf Anfangswerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Whether the screen effect is satisfactory?</source>
        <translation>Ist die Wirkung auf dem Bildschirm zufriedenstellend?</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
</context>
<context>
    <name>BatchItemWidget</name>
    <message>
        <source>固定</source>
        <translation>Fixieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>BatchNameDialog</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>BatchNameRules</name>
    <message>
        <source>名称不能为空。</source>
        <translation>Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Der eingegebene Name existiert bereits.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>Der Name darf keine Sonderzeichen enthalten.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CEIEGraphicsScene</name>
    <message>
        <source>X:%1,Y:%2</source>
        <translation>X: %1; Y: %2</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>W%1K</source>
        <translation>W%1K</translation>
    </message>
</context>
<context>
    <name>CabinetAdvanceInfoFrame</name>
    <message>
        <source>程序版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Gerät aktualisieren</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Moduldetails</translation>
    </message>
</context>
<context>
    <name>CabinetButton</name>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>CabinetEditFrame</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Herst.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>Aus .rcfgx</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>B</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pixelabstand</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Kabinettdatei</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>Dateifehler!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>Die Kabinettgröße passt nicht zum aktuellen Kabinett</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>Der Hersteller darf nicht leer sein!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>Der Hersteller darf nur Ziffern, Buchstaben, Unterstriche und chinesische Zeichen enthalten!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>Der Pixelabstand erscheint unplausibel. Fortfahren?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>箱体库中已有同名的箱体文件，是否替换？</source>
        <translation>Die Bibliothek enthält bereits eine Kabinettdatei dieses Namens. Ersetzen?</translation>
    </message>
    <message>
        <source>箱体文件无法复制到箱体库</source>
        <translation>Die Kabinettdatei konnte nicht in die Bibliothek kopiert werden</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>Doppelter Kabinettname!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Bitte eine .rcfgx-Datei wählen</translation>
    </message>
</context>
<context>
    <name>CabinetGridBuilder</name>
    <message>
        <source>没有选择箱体类型。</source>
        <translation>Kein Kabinetttyp gewählt.</translation>
    </message>
    <message>
        <source>箱体尺寸 %1x%2 无效。</source>
        <translation>Die Kabinettgröße %1x%2 ist ungültig.</translation>
    </message>
    <message>
        <source>箱体列数和行数 %1x%2 无效。</source>
        <translation>%1 Spalten mal %2 Zeilen Kabinette sind ungültig.</translation>
    </message>
    <message>
        <source>没有选择连线方式。</source>
        <translation>Kein Verkabelungsmuster gewählt.</translation>
    </message>
    <message>
        <source>未知的设备型号 %1。</source>
        <translation>Unbekanntes Gerätemodell %1.</translation>
    </message>
    <message>
        <source>设备型号 %1 没有发送口描述。</source>
        <translation>Gerätemodell %1 hat keine Beschreibung seiner Ausgänge.</translation>
    </message>
    <message>
        <source>屏体 %1x%2 过大。</source>
        <translation>Der Bildschirm %1x%2 ist zu groß.</translation>
    </message>
    <message>
        <source>设备型号 %1 的输出口数 %2 无效。</source>
        <translation>Gerätemodell %1 hat eine ungültige Anzahl Ausgänge (%2).</translation>
    </message>
    <message>
        <source>箱体 %1x%2 超出设备最大带载 %3x%4。</source>
        <translation>Ein Kabinett %1x%2 übersteigt die max. Last des Geräts von %3x%4.</translation>
    </message>
    <message>
        <source>一个箱体 %1x%2 超出一个输出口的带载。</source>
        <translation>Ein Kabinett %1x%2 übersteigt die Last eines Ausgangsports.</translation>
    </message>
    <message>
        <source>屏体需要 %1 台设备，超过上限 %2。</source>
        <translation>Der Bildschirm benötigt %1 Geräte, mehr als das Limit von %2.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整列 %1 个箱体，请减小设备最大带载高度。</source>
        <translation>Ein Ausgangsport kann keine ganze Spalte von %1 Kabinetten tragen; max. Lasthöhe des Geräts verringern.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整行 %1 个箱体，请减小设备最大带载宽度。</source>
        <translation>Ein Ausgangsport kann keine ganze Zeile von %1 Kabinetten tragen; max. Lastbreite des Geräts verringern.</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>导出选中箱体</source>
        <translation>Ausgewählte Kabinette exportieren</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Alle Kabinette exportieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Kabinette verwalten</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Kabinett hinzufügen</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Mehrere Kabinette können nicht gleichzeitig bearbeitet werden</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Bitte das zu bearbeitende Kabinett wählen</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Kabinett bearbeiten</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Bitte die zu löschenden Kabinette wählen</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>Es können nicht alle Kabinette gelöscht werden</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Ausgewählte Kabinette löschen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>Die exportierten Kabinette enthalten keine Konfigurationsdatei</translation>
    </message>
    <message>
        <source>部分箱体文件未能导出</source>
        <translation>Einige Kabinettdateien konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>箱体库保存失败：%1</source>
        <translation>Die Kabinettbibliothek konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>正常显示</source>
        <translation>Normale Anzeige</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontale Linien</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertikale Linien</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Schräge Linien</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 Graustufen</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Sendekarte</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Pixelbreite</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Pixelhöhe</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Kabinettbreite</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Kabinetthöhe</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pixelabstand</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Umleiten</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Komm.-Port</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Drehpunkt</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Gruppenfarbe</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Erw.</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>CabinetsAlignmentDialog</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>CanvasPropertyFrame</name>
    <message>
        <source>单位</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Rasterfarbe</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Rasterbreite</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Rasterhöhe</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Bearbeiten sperren</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>Keine Eingabe möglich</translation>
    </message>
    <message>
        <source>pix</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Hellig.</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Farbtemp.</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Benutzerdef. Farbtemperatur</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Farbtemp.-Tabelle</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Die Farbwerte wurden nicht gesendet: kein Gerät verbunden.</translation>
    </message>
    <message>
        <source>色温无法由当前的基色数据计算。</source>
        <translation>Die Farbtemperatur kann aus den aktuellen Primärfarben nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>ColourGamutDialog</name>
    <message>
        <source>专家配置文件</source>
        <translation>Experten-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Punkte bearbeiten</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Ansicht ziehen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Farbraumanpassung aus</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Farbraumanpassung ein</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Schwarzkörperkurve und gängige Farbtemperaturen zeichnen</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Ursprünglicher Farbraum</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Farbtemp.</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Zielfarbraum</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Festschreiben</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>导出配置文件失败！</source>
        <translation>Export der Konfigurationsdatei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Beim Laden werden alle aktuellen Parameter überschrieben. Fortfahren?</translation>
    </message>
    <message>
        <source>导入配置文件失败！</source>
        <translation>Import der Konfigurationsdatei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>色域信息“%1”的数值无效，未导入！</source>
        <translation>Der Farbraum &quot;%1&quot; enthält ungültige Werte; er wurde nicht importiert!</translation>
    </message>
    <message>
        <source>原始色域的数值无效，未导入！</source>
        <translation>Der ursprüngliche Farbraum enthält ungültige Werte; nichts wurde importiert!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Konfigurationsdatei importiert!</translation>
    </message>
    <message>
        <source>色域信息保存失败！</source>
        <translation>Speichern der Farbraumeinträge fehlgeschlagen!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>Höchstens 10 Farbraumeinträge können hinzugefügt werden!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Der Zielfarbraum liegt außerhalb des ursprünglichen Farbraums; Ziel im Farbraumdiagramm zur Korrektur ziehen!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Die Farbraumwerte sind ungültig; keine Umrechnungskoeffizienten berechenbar!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Farbraumanpassung eingestellt!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Einstellen der Farbraumanpassung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Einstellen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Wird aktualisiert, bitte warten.</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Lesen der Farbwiederherstellungsdaten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>Keine Farbwiederherstellungsdaten eingestellt; bitte einstellen!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>Kein Gerät online; Festschreiben nicht erlaubt!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Wird festgeschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Festschreiben fehlgeschlagen!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Farbraumanpassung festgeschrieben!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cx</source>
        <translation>Cx</translation>
    </message>
    <message>
        <source>Cy</source>
        <translation>Cy</translation>
    </message>
</context>
<context>
    <name>ColourGamutSerializeController</name>
    <message>
        <source>颜色文件无法生成。</source>
        <translation>Die Farbdatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 不是文件。</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>文件 %1 过大。</source>
        <translation>Die Datei %1 ist zu groß.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>颜色色域文件 %1 无法读取：%2</source>
        <translation>Die Farbraumdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>文件 %1 不存在。</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>专家配置文件 %1 无法导入：%2</source>
        <translation>Die Expertendatei %1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>一个屏幕的色域多于 %1 个。</source>
        <translation>Mehr als %1 Farbräume für einen Bildschirm.</translation>
    </message>
    <message>
        <source>文件大于程序写出的任何颜色文件。</source>
        <translation>Die Datei ist größer als jede vom Programm geschriebene Farbdatei.</translation>
    </message>
    <message>
        <source>文件不是可读的颜色文件（损坏、截断或嵌套过深）。</source>
        <translation>Die Datei ist keine lesbare Farbdatei (beschädigt, abgeschnitten oder zu tief verschachtelt).</translation>
    </message>
    <message>
        <source>文件中没有色域设置。</source>
        <translation>Die Datei enthält keine Farbraumeinstellungen.</translation>
    </message>
    <message>
        <source>文件中的屏幕多于 %1 个。</source>
        <translation>Die Datei enthält mehr als %1 Bildschirme.</translation>
    </message>
    <message>
        <source>文件中没有专家颜色设置。</source>
        <translation>Die Datei enthält keine Experten-Farbeinstellungen.</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>设置失败！</source>
        <translation>Einstellen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>Der Zielfarbraum liegt außerhalb des ursprünglichen Farbraums; Ziel im Farbraumdiagramm zur Korrektur ziehen!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>Die Farbraumwerte sind ungültig; keine Umrechnungskoeffizienten berechenbar!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Farbraumanpassung eingestellt!</translation>
    </message>
</context>
<context>
    <name>ColourPage</name>
    <message>
        <source>正在切换校正类型，请稍候。</source>
        <translation>Der Korrekturtyp wird umgeschaltet; bitte warten.</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>Kein Kabinett gewählt; das Projekt kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>一般模式</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Kabinettauswahl</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Kabinettauswahl</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Bildschirmgröße</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Max. Gerätelast</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Verkabelung</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Bildschirmgröße</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Max. Gerätelast</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Verkabelung</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Projekt erstellen</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Projektname</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Kabinette</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Gerät</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Max. Breite</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Max. Höhe</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Autom. Verkabelung</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Übersteigt die optimale Last</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>Der Name darf nur Ziffern, Buchstaben, Unterstriche und chinesische Zeichen enthalten!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>Der Ordner darf nicht leer sein!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>Der Ordner existiert nicht!</translation>
    </message>
    <message>
        <source>工程文件 %1 已存在，是否替换？</source>
        <translation>Die Projektdatei %1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Projekt</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Kabinettspalten</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Kabinettzeilen</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Die Farbwerte wurden nicht gesendet: kein Gerät verbunden.</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>R-Verstärkung</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>G-Verstärkung</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>B-Verstärkung</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>增益值无法由当前的芯片计算。</source>
        <translation>Die Verstärkung kann für den aktuellen Treiberchip nicht berechnet werden.</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>Die Farbwerte wurden nicht gesendet: kein Gerät verbunden.</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>Externes Audio</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>网口</source>
        <translation>Port </translation>
    </message>
</context>
<context>
    <name>DeviceToolWidget</name>
    <message>
        <source>重连设备</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Hot-Backup</translation>
    </message>
    <message>
        <source>亮暗线</source>
        <translation>Nähte</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Testbilder</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Werkseinst.</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>多批次调节</source>
        <translation>Mehrere Chargen</translation>
    </message>
    <message>
        <source>亮暗线恢复</source>
        <translation>Nähte zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Geräte zuordnen</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Offline-Geräte</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Online-Geräte</translation>
    </message>
    <message numerus="yes">
        <source>台</source>
        <translation>
            <numerusform>Stk.</numerusform>
            <numerusform>Stk.</numerusform>
        </translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>Die Geräte an diesem Port sind bereits zugeordnet und können nicht erneut zugeordnet werden!</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Geräte unterschiedlichen Typs können nicht zugeordnet werden!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>Dieses Gerät ist bereits zugeordnet!</translation>
    </message>
    <message>
        <source>在线端口下的设备少于离线端口下的设备，不能匹配！</source>
        <translation>Der Online-Port hat weniger Geräte als der Offline-Port; Zuordnung nicht möglich!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>Dialog_Processing</name>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是否取消当前操作?</source>
        <translation>Aktuellen Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>EditToolWidget</name>
    <message>
        <source>视图</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>箱体走线</source>
        <translation>Kabinettverkabelung</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Verbindung löschen</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Festschreiben</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>型号</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Netzwerkports</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;Erweitert</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Erweitert</translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>泰斯美特显示技术</source>
        <translation>Tessmate Display Technology</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Speicherpfad</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Geräteverbindungen und Farben</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Geräteredundanz</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Empfohlen 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Kabinettfarben</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Ordner </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Bitte einen Speicherpfad wählen!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>Der Firmenname ist leer. Fortfahren?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>Der Firmenname ist zu lang. Bitte erneut eingeben!</translation>
    </message>
    <message>
        <source>公司logo为空，是否继续？</source>
        <translation>Das Firmenlogo ist leer. Fortfahren?</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Geräte und Bildschirme werden exportiert, bitte warten.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exportiert nach </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>Die Gerätetabellen konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>Die Bildschirmbilder konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: Das Bild übersteigt 5000*5000 und wird verkleinert. Fortfahren?</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Datum : </translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - Sendekarte</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - Ausgangsport</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - Empfangskarte</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - Drehwinkel</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - Kabinettgröße</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Bildschirmlast: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Belastete Pixel: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Belastete Breite: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Belastete Höhe: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Spannung: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Gewicht: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>%1px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1mm * %2mm</source>
        <translation>%1 mm × %2 mm</translation>
    </message>
</context>
<context>
    <name>FaultReportDialog</name>
    <message>
        <source>程序异常退出</source>
        <translation>Das Programm wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>程序异常退出，崩溃报告已保存到：</source>
        <translation>Das Programm wurde unerwartet beendet. Der Absturzbericht wurde gespeichert unter:</translation>
    </message>
    <message>
        <source>程序：%1  版本：%2  启动时间：%3</source>
        <translation>Programm: %1  Version: %2  Gestartet: %3</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Hot-Backup</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>删除所有设备</source>
        <translation>Alle Geräte löschen</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Hinweis: Nur Geräte am selben Port können sich gegenseitig sichern</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>部分备份信息无法图形显示，应用时保持不变。</source>
        <translation>Einige Backup-Einträge können nicht dargestellt werden; beim Übernehmen bleiben sie unverändert.</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Hauptport offline</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Backup-Port in Betrieb</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Master-Gerät</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Slave-Gerät</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Portstatus wird aktualisiert, bitte warten.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>Im Bearbeitungsbereich ist kein Gerät!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Alle Geräte löschen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>Die Geräte sind nicht gesichert; keine Backup-Daten vorhanden!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Alle Backup-Daten löschen?</translation>
    </message>
</context>
<context>
    <name>HelpToolWidget</name>
    <message>
        <source>测试工具</source>
        <translation>Testwerkzeug</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Hot-Backup</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Komm.-Port</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Nr. Master-Karte</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Nr. Master-Port</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Nr. Backup-Karte</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Nr. Backup-Port</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Doppelklick zum Bearbeiten</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Nichts ausgewählt!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Ausgewählte Elemente löschen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Aktuelle Hot-Backup-Informationen löschen?</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>通信口%1的修改尚未应用，请切换到该通信口后再应用。</source>
        <translation>Die Änderungen an Komm.-Port %1 sind noch nicht übernommen; zu diesem Port wechseln und übernehmen.</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Einen Geräteeintrag im Gerätebereich links anklicken, um ihn dem Bearbeitungsbereich rechts hinzuzufügen.</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Backup innerhalb eines Geräts</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Die Backup-Schaltfläche oben rechts an einem Gerät im Bearbeitungsbereich anklicken, um Ports innerhalb des Geräts zu sichern.</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Backup innerhalb eines Geräts (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Ein Port-Symbol eines Geräts im Bearbeitungsbereich auf den Backup-Bereich desselben Geräts ziehen, um Ports innerhalb des Geräts zu sichern.</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Backup zwischen Geräten</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Ein Gerät im Bearbeitungsbereich auf ein anderes Gerät desselben Komm.-Ports ziehen, um zwischen Geräten zu sichern.</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Backup zwischen Geräten (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Ein Port-Symbol eines Geräts im Bearbeitungsbereich auf ein anderes Gerät desselben Komm.-Ports ziehen, um zwischen Geräten zu sichern.</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Master und Slave tauschen</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Die Umschalt-Schaltfläche rechts an einem Gerät im Bearbeitungsbereich anklicken, um es nur als Master oder nur als Slave festzulegen.</translation>
    </message>
</context>
<context>
    <name>HotBackupDeviceWidget</name>
    <message>
        <source>备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>删除设备</source>
        <translation>Gerät löschen</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Als Master-Gerät festlegen</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Backup aufheben</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(Bildschirm konfiguriert)</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Als Slave-Gerät festlegen</translation>
    </message>
    <message>
        <source>Port Name: </source>
        <translation>Portname: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>Geräte-ID: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>Backup-Port-ID: </translation>
    </message>
</context>
<context>
    <name>HotBackupExchangeItem</name>
    <message>
        <source>主设备的网口已配屏，它只能做主设备：主从不能交换。</source>
        <translation>Das Hauptgerät versorgt über seine Ports einen Bildschirm und kann nur Hauptgerät sein: Haupt- und Ersatzgerät lassen sich nicht tauschen.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HotBackupRowRules</name>
    <message>
        <source>设备不存在!</source>
        <translation>Das Gerät existiert nicht!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Bitte nur Ziffern eingeben!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>Die Master-Sendekarte existiert nicht!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>Die Backup-Sendekarte existiert nicht!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>Master-Port und Backup-Port müssen sich unterscheiden!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>Die Master-Portnummer übersteigt die Portanzahl der Master-Sendekarte!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>Die Backup-Portnummer übersteigt die Portanzahl der Backup-Sendekarte!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>Eine Sendekarte mit nur einem Port kann nicht an einem Backup teilnehmen!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>Der Backup-Port trägt bereits Kabinette!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>Dieser Redundanzeintrag existiert bereits, bitte neu eingeben!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>Eine Backup-Sendekarte kann keine Master-Sendekarte sein!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>Eine Master-Sendekarte kann keine Backup-Sendekarte sein!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>Der Master-Port ist bereits in der Liste!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>Der Backup-Port ist bereits in der Liste!</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Sättigung</translation>
    </message>
</context>
<context>
    <name>LanguageSelectedDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Hinweis: Diese Taste wird als Tastenkürzel nicht unterstützt.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Hinweis: Diese Taste ist bereits belegt.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>版权所有 © Tessmate。保留所有权利。</source>
        <translation>Copyright © Tessmate. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normale Anzeige</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontale Linien</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertikale Linien</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Schräge Linien</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 Graustufen</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>冻结画面</source>
        <translation>Bild einfrieren</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Last normal</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Ausgangsport</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Korrektur aus</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Chroma-Korrektur</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Helligkeitskorrektur</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>Diese Funktion ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Alle Geräte entfernen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>Kein Kabinett gewählt; das Projekt kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>Bearbeiten dieses Bildschirms ist gesperrt; Kabinette können nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> Ausgangsports überlastet</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Kabinette</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Mehrere hinzufügen</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Korrekturtyp</translation>
    </message>
    <message>
        <source>最多只能创建256个屏幕。</source>
        <translation>Höchstens 256 Bildschirme können erstellt werden.</translation>
    </message>
    <message>
        <source>屏幕 </source>
        <translation>Bildschirm </translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Löschen: </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>在线设备不足，部分箱体未连线。</source>
        <translation>Nicht genug Online-Geräte; einige Kabinette sind nicht verkabelt.</translation>
    </message>
    <message>
        <source>程序启动失败!</source>
        <translation>Das Programm konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>没有找到计算器程序!</source>
        <translation>Kein Taschenrechnerprogramm gefunden!</translation>
    </message>
    <message>
        <source>测试工具不存在!</source>
        <translation>Das Testwerkzeug existiert nicht!</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>Das Benutzerhandbuch existiert nicht!</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>账户设置</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Die Geräte haben sich geändert. Hier klicken, um neu zu verbinden, oder schließen, um abzubrechen.</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Empfangskarten am selben Ausgangsport eines Geräts können nicht auf verschiedene Bildschirme gelegt werden!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Bitte einen Bildschirm konfigurieren</translation>
    </message>
    <message>
        <source>固件操作正在进行，请稍候</source>
        <translation>Ein Firmware-Vorgang läuft, bitte warten</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>Kein Kabinett zum Auslesen der Firmware-Versionsinformationen gewählt</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>Das Auslesen der Firmware-Versionsinformationen ist nur für ein einzelnes Kabinett möglich</translation>
    </message>
    <message>
        <source>所选箱体未连线，不能进行固件操作</source>
        <translation>Das gewählte Kabinett ist nicht verkabelt; keine Firmware-Vorgänge möglich</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Firmware-Versionsinformationen der Empfangskarte werden ausgelesen, bitte warten...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Firmware-Versionsinformationen erfolgreich ausgelesen</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Auslesen der Firmware-Versionsinformationen fehlgeschlagen</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>Kein Kabinett zum Auslesen der Firmware gewählt</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>Das Auslesen der Firmware ist nur für ein einzelnes Kabinett möglich</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>Die aktuelle Empfangskarte unterstützt das Auslesen der Firmware nicht</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Firmware-Programm speichern</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Firmware der Empfangskarte erfolgreich ausgelesen</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Firmware mit %1 Dateien: Datei %2 wird ausgelesen, Fortschritt %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Firmware mit %1 Dateien: Upgrade von Datei %2, Fortschritt %3%</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Auslesen der Firmware der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>Kein Kabinett gewählt</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>Dieser Vorgang ist nur für ein einzelnes Kabinett möglich</translation>
    </message>
    <message>
        <source>接收卡序列号回读成功</source>
        <translation>Seriennummer der Empfangskarte erfolgreich ausgelesen</translation>
    </message>
    <message>
        <source>接收卡序列号回读失败</source>
        <translation>Auslesen der Seriennummer der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>Kein Kabinett für das Firmware-Upgrade gewählt</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>Der gewählte Pfad ist leer oder falsch</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>Das gewählte Programmpaket passt nicht</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Firmware-Update der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Firmware der Empfangskarte erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>Das Gerät wird aktualisiert, bitte warten</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Hardwareinformationen werden gelesen...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Aktualisieren der Gerätedaten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>鼠标滚动可操作</source>
        <translation>Mit dem Mausrad scrollen</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Geräte werden neu verbunden...</translation>
    </message>
    <message>
        <source>重新连接设备失败！</source>
        <translation>Neuverbinden der Geräte fehlgeschlagen!</translation>
    </message>
    <message>
        <source>重新连接设备成功。</source>
        <translation>Die Geräte wurden neu verbunden.</translation>
    </message>
    <message>
        <source>是否要删除离线设备？</source>
        <translation>Offline-Gerät löschen?</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Alle Offline-Geräte löschen?</translation>
    </message>
    <message>
        <source>实时数据发送失败!</source>
        <translation>Senden der Echtzeitdaten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Empfangskarten am selben Ausgangsport eines Geräts können nicht auf verschiedene Bildschirme gelegt werden; Echtzeit-Senden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>Die Backup-Informationen wurden an die Hardware gesendet und gespeichert!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Senden und Speichern der Backup-Informationen in der Hardware fehlgeschlagen!</translation>
    </message>
    <message>
        <source>维修模式关闭失败</source>
        <translation>Beenden des Wartungsmodus fehlgeschlagen</translation>
    </message>
    <message>
        <source>维修模式打开失败</source>
        <translation>Starten des Wartungsmodus fehlgeschlagen</translation>
    </message>
    <message>
        <source>所选箱体的接收卡不支持旋转。</source>
        <translation>Die Empfangskarten der gewählten Kabinette können nicht gedreht werden.</translation>
    </message>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Winkel der Empfangskarte wird geändert, bitte warten.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Winkel der Empfangskarte geändert</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Ändern des Winkels der Empfangskarte fehlgeschlagen</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>Kein Gerät online oder kein Gerät gewählt.</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>Nach dem Wiederherstellen der Werkseinstellungen müssen Bildschirm- und Redundanzinformationen neu konfiguriert werden.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Werkseinstellungen von </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> wiederherstellen?</translation>
    </message>
    <message>
        <source>设备不在线，不能恢复出厂设置。</source>
        <translation>Das Gerät ist offline; seine Werkseinstellungen können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>Das Gerät stellt die Werkseinstellungen wieder her, bitte warten.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Werkseinstellungen wiederhergestellt!</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Wiederherstellen der Werkseinstellungen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay unterstützt die Einstellungen des aktuellen Geräts nicht!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的离线设置!</source>
        <translation>K-Relay unterstützt Offline-Einstellungen des aktuellen Geräts nicht!</translation>
    </message>
    <message>
        <source>监控服务未响应，稍后将自动重试连接。</source>
        <translation>Der Überwachungsdienst antwortet nicht; die Verbindung wird automatisch erneut versucht.</translation>
    </message>
    <message>
        <source>监控服务已退出，正在重新启动。</source>
        <translation>Der Überwachungsdienst wurde beendet; er wird neu gestartet.</translation>
    </message>
    <message>
        <source>监控数据不是实时的，最后刷新于 %1。</source>
        <translation>Die Überwachungswerte sind nicht aktuell; zuletzt aktualisiert um %1.</translation>
    </message>
    <message>
        <source>监控服务已有 %1 秒没有送来数据（超过两个刷新周期）。</source>
        <translation>Der Überwachungsdienst hat seit %1 s keine Daten gesendet (mehr als zwei Aktualisierungszyklen).</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>Die Überwachungskonfiguration wurde gespeichert!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Speichern der Überwachungskonfiguration fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在刷新：</source>
        <translation>Aktualisiere: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Kommunikationsport</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Gerätenummer</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Ausgangsportnummer</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Empfangskartennummer</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Projektdatei</translation>
    </message>
    <message>
        <source>保存工程失败。</source>
        <translation>Das Projekt konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>工程名称不能用作文件名：</source>
        <translation>Der Projektname kann nicht als Dateiname verwendet werden: </translation>
    </message>
    <message>
        <source>工程文件夹不存在：</source>
        <translation>Der Projektordner existiert nicht: </translation>
    </message>
    <message>
        <source>无法创建工作文件夹。</source>
        <translation>Der Arbeitsordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>工程文件无法写入：</source>
        <translation>Die Projektdatei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>原文件未改变。</source>
        <translation>Die alte Datei ist unverändert.</translation>
    </message>
    <message>
        <source>工程已保存：</source>
        <translation>Projekt gespeichert: </translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>Die Projektdatei existiert nicht</translation>
    </message>
    <message>
        <source>工程文件无法打开：</source>
        <translation>Die Projektdatei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>文件名不能用作工程名称。</source>
        <translation>Der Dateiname kann nicht als Projektname verwendet werden.</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.</source>
        <translation>Der Kommunikationsdienst ist nicht verbunden; nur Offline-Entwurf ist möglich.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Öffnungsart des Projekts wählen</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Online öffnen</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Offline öffnen</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
        <translation>Aktuelles Projekt speichern?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>Aktuelles Projekt speichern?</translation>
    </message>
    <message>
        <source>文件无法写入：</source>
        <translation>Die Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>箱体文件无法复制：</source>
        <translation>Die Kabinetttyp-Datei kann nicht kopiert werden: </translation>
    </message>
    <message>
        <source>屏幕无法保存：</source>
        <translation>Der Bildschirm kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>压缩文件中没有工程记录（.kdcfg）。</source>
        <translation>Das Archiv enthält keinen Projekteintrag (.kdcfg).</translation>
    </message>
    <message>
        <source>工程记录无法读取：</source>
        <translation>Der Projekteintrag kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>屏幕文件名无效：</source>
        <translation>Ungültiger Bildschirm-Dateiname: </translation>
    </message>
    <message>
        <source>屏幕文件不存在：</source>
        <translation>Die Bildschirmdatei existiert nicht: </translation>
    </message>
    <message>
        <source>屏幕文件无法读取：</source>
        <translation>Die Bildschirmdatei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Empfangskarten-Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Empfangskarten-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Parameter der Empfangskarte werden gelesen, bitte warten.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Parameter gelesen</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Lesen der Parameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>Kein Gerät online.</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Bearbeitungsbereich mit den Bildschirmdaten aus der Hardware aktualisieren?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Daten des Bearbeitungsbereichs in eine Datei speichern?</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>EDID senden</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Quelle umschalten</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Audioquelle einstellen</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Farbton einstellen</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Sättigung einstellen</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Kontrast einstellen</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Zuschnitt und Skalierung einstellen</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Sendekartenparameter lesen</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>EDID lesen</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>DVI-Versatz X einstellen</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>DVI-Versatz Y einstellen</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Globale Helligkeit einstellen</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Rothelligkeit einstellen</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Grünhelligkeit einstellen</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Blauhelligkeit einstellen</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Stromverstärkung einstellen</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Gamma einstellen</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Empfangskartenparameter einstellen/lesen</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Speicherbefehl Sendekarte</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Speicherbefehl Empfangskarte</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Testbild einstellen</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Mapping einstellen</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>18-Bit-Modus einstellen</translation>
    </message>
    <message>
        <source>设置CrispView</source>
        <translation>CrispView einstellen</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Farbtemperatur einstellen</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1: erfolgreich!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1: fehlgeschlagen!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>Kein Gerät online, Festschreiben nicht erlaubt!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Hardwareinformationen werden gespeichert, bitte warten...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Festgeschrieben!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Festschreiben fehlgeschlagen!</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Geräte zuordnen?</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>Kein verbundenes Gerät erkannt, Senden abgebrochen!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>Keine Daten zum Senden!</translation>
    </message>
    <message>
        <source>设备无响应</source>
        <translation>Das Gerät antwortet nicht</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Senden der Bildschirminformationen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>Kein Gerät online, Senden nicht erlaubt!</translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Sendekarte:</translation>
    </message>
    <message>
        <source>离线，不允许发送!</source>
        <translation> ist offline, Senden nicht erlaubt!</translation>
    </message>
    <message>
        <source>网口:</source>
        <translation>Netzwerkport:</translation>
    </message>
    <message>
        <source>同轴口:</source>
        <translation>Koaxialport:</translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> übersteigt die Lastkapazität, fortfahren?</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Empfangskarten-Konfigurationsdateien senden?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Bildschirminformationen werden gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>热备份设置失败</source>
        <translation>Hot-Backup-Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Bildschirminformationen gesendet!</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Senden der Offline-Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Sendekarte </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, Port </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>wurde als Backup-Port konfiguriert</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Aktualisieren der Parameter fehlgeschlagen</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Aktualisieren der Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>Die Datei ist ungültig, bitte eine rcfgx-Datei wählen!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Parameter der Empfangskarte werden aktualisiert, bitte warten.</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Parameter aktualisiert</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Parameter aktualisiert.</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Kabinette unterschiedlicher Spezifikation können nicht gemeinsam aktualisiert werden</translation>
    </message>
    <message>
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>Diese Backup-Daten können nicht umgeschaltet werden; Umschalten löscht sie. Fortfahren?</translation>
    </message>
    <message>
        <source>正在发送备份信息，请稍候。</source>
        <translation>Die Backup-Informationen werden gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>Das Gerät existiert nicht!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Backup-Informationen werden an die Hardware gesendet und festgeschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Die Bildschirmkonfiguration wurde nicht aus der Hardware gelesen; Bildschirme konfigurieren oder neu verbinden.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>Kein Bildschirm zum Konfigurieren vorhanden; bitte einen Bildschirm konfigurieren.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Restore failure!</source>
        <translation>Wiederherstellen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请配置显示屏!</source>
        <translation>Bitte einen Bildschirm konfigurieren!</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Korrekturtyp umgeschaltet!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Umschalten des Korrekturtyps fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡未应答（%2）</source>
        <translation>Firmware-Update der Empfangskarte fehlgeschlagen: %1 Karte(n) antworteten nicht (%2)</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Festschreiben fehlgeschlagen: %1 Empfangskarte(n) antworteten nicht (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的版本不是%2（%3）</source>
        <translation>Firmware-Update der Empfangskarte fehlgeschlagen: %1 Karte(n) melden nicht die Version %2 (%3)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的型号尚未读到，未写入任何接收卡（%2）</source>
        <translation>Firmware-Update der Empfangskarte fehlgeschlagen: das Modell von %1 Karte(n) ist noch nicht bekannt; keine Karte wurde beschrieben (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包缺少程序文件%1，未写入任何接收卡</source>
        <translation>Firmware-Update der Empfangskarte fehlgeschlagen: dem Paket fehlt die Programmdatei %1; keine Karte wurde beschrieben</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1无法解密，未写入任何接收卡</source>
        <translation>Firmware-Update der Empfangskarte fehlgeschlagen: die Programmdatei %1 lässt sich nicht entschlüsseln; keine Karte wurde beschrieben</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1校验出错，未写入任何接收卡</source>
        <translation>Firmware-Update der Empfangskarte fehlgeschlagen: die Prüfsumme der Programmdatei %1 stimmt nicht; keine Karte wurde beschrieben</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功：已写入%1张接收卡（%2）</source>
        <translation>Firmware der Empfangskarte erfolgreich aktualisiert: %1 Karte(n) beschrieben (%2)</translation>
    </message>
    <message>
        <source>%1；已写入%2张接收卡（%3）</source>
        <translation>%1; %2 Karte(n) beschrieben (%3)</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>设备交接文件保存失败：%1</source>
        <translation>Die Geräteübergabedatei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>K-Relay参数交接失败：%1</source>
        <translation>Die K-Relay-Parameter konnten nicht übergeben werden: %1</translation>
    </message>
    <message>
        <source>命令文件无法写入：%1</source>
        <translation>Die Befehlsdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>区域:%1x%2</source>
        <translation>Bereich:%1x%2</translation>
    </message>
    <message>
        <source>通讯服务恢复后，多批次校正未能恢复%1张接收卡的原设置，它们仍为校正时的设置（Gamma 1.0、亮度 FF、HD 05、校正关闭）：%2</source>
        <translation>Der Kommunikationsdienst ist wieder da, aber die Mehrchargen-Korrektur konnte %1 Empfangskarten ihre eigenen Einstellungen nicht zurückgeben; sie behalten die Einstellungen der Korrektur (Gamma 1.0, Helligkeit FF, HD 05, Korrektur aus): %2</translation>
    </message>
    <message>
        <source>未知操作</source>
        <translation>Unbekannter Vorgang</translation>
    </message>
    <message>
        <source>硬件屏幕</source>
        <translation>Bildschirme der Hardware</translation>
    </message>
    <message>
        <source>设备基本信息未读到</source>
        <translation>die Grundinformationen des Geräts wurden nicht gelesen</translation>
    </message>
    <message>
        <source>EDID未读到</source>
        <translation>die EDID wurde nicht gelesen</translation>
    </message>
    <message>
        <source>EDID的第一个详细时序没有总数，得不出刷新率</source>
        <translation>das erste detaillierte Timing der EDID hat keine Gesamtwerte, daraus folgt keine Bildwiederholrate</translation>
    </message>
    <message>
        <source>%1 设备%2：%3</source>
        <translation>%1 Gerät %2: %3</translation>
    </message>
    <message>
        <source>更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（%3）</source>
        <translation>Parameter nicht vollständig aktualisiert: %1 Empfangskarte(n) geschrieben, %2 Empfangskarte(n) antworteten nicht (%3)</translation>
    </message>
</context>
<context>
    <name>MonitorDialogChrome</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MonitorServerPause</name>
    <message>
        <source>监控服务未能暂停（其命令文件无法写入），其轮询可能干扰本次硬件操作。</source>
        <translation>Der Überwachungsdienst konnte nicht angehalten werden (seine Befehlsdatei konnte nicht geschrieben werden); seine Abfragen können diesen Hardwarevorgang stören.</translation>
    </message>
    <message>
        <source>监控服务未能恢复（其命令文件无法写入），监控可能一直暂停。</source>
        <translation>Der Überwachungsdienst konnte nicht fortgesetzt werden (seine Befehlsdatei konnte nicht geschrieben werden); die Überwachung bleibt möglicherweise angehalten.</translation>
    </message>
</context>
<context>
    <name>MonitorWidget</name>
    <message>
        <source>实时监控</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>误码率检测</source>
        <translation>Fehlerrate</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>监控配置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>智能控制</source>
        <translation>Smart Control</translation>
    </message>
    <message>
        <source>邮件告警</source>
        <translation>E-Mail-Alarm</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>调节方式</source>
        <translation>Anpassungsart</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Manuelle Anpassung</translation>
    </message>
    <message>
        <source>应用文件调节</source>
        <translation>Anpassung per Datei</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>Der Dateipfad ist leer, bitte erneut wählen.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>正在恢复...</source>
        <translation>Wiederherstellung...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Initialisierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>调整文件无法使用：%1</source>
        <translation>Die Anpassungsdatei ist nicht verwendbar: %1</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>Correction type switched.</source>
        <translation>Korrekturtyp umgeschaltet.</translation>
    </message>
    <message>
        <source>Failed to switch the correction type.</source>
        <translation>Umschalten des Korrekturtyps fehlgeschlagen.</translation>
    </message>
    <message>
        <source>MultiBatchAdjust</source>
        <translation>Mehrchargen-Anpassung</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>WindowSwitch</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Festschreiben</translation>
    </message>
    <message>
        <source>Screen Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Correct Type</source>
        <translation>Korrekturtyp</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <source>Second Screen</source>
        <translation>Zweiter Bildschirm</translation>
    </message>
    <message>
        <source>Correction Off</source>
        <translation>Korrektur aus</translation>
    </message>
    <message>
        <source>Brightness Correction</source>
        <translation>Helligkeitskorrektur</translation>
    </message>
    <message>
        <source>Chroma Correction</source>
        <translation>Chroma-Korrektur</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Import failed：invalid xml file!</source>
        <translation>Import fehlgeschlagen: ungültige XML-Datei!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Regional data is not correct, please reset!</source>
        <translation>Die Bereichsdaten passen nicht zu diesen Bildschirmen; bitte Bereiche neu festlegen!</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save sucess!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Save fault!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Two batches have the same name.</source>
        <translation>Zwei Chargen haben denselben Namen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Unable to save the adjusted data!</source>
        <translation>Die angepassten Daten können nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Soliding...</source>
        <translation>Wird festgeschrieben...</translation>
    </message>
    <message>
        <source>Solid success!</source>
        <translation>Festgeschrieben!</translation>
    </message>
    <message>
        <source>Solid failure!</source>
        <translation>Festschreiben fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>Results Show</source>
        <translation>Ergebnisanzeige</translation>
    </message>
    <message>
        <source>Parameter Adjustment</source>
        <translation>Parameteranpassung</translation>
    </message>
    <message>
        <source>Color Temperature Adjustment</source>
        <translation>Farbtemperaturanpassung</translation>
    </message>
    <message>
        <source>Application Adjustment Effect</source>
        <translation>Anpassung übernehmen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Autom. umschalten</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Start Adjustment</source>
        <translation>Anpassung starten</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Withdraw All Adjustment</source>
        <translation>Alles zurücknehmen</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Adjusting parameters, please wait.</source>
        <translation>Parameter werden angepasst, bitte warten.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Closing will cancel all adjustment data. Do you want to continue?</source>
        <translation>Beim Schließen werden alle Anpassungsdaten verworfen. Fortfahren?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recovery parameters, please wait.</source>
        <translation>Parameter werden wiederhergestellt, bitte warten.</translation>
    </message>
    <message>
        <source>Unable to start adjustment.</source>
        <translation>Anpassung kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Umschalten des Abgleichmodus fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Koeffizienten werden hochgeladen, bitte warten.</translation>
    </message>
    <message>
        <source>No application area, please add the application area.</source>
        <translation>Kein Anwendungsbereich, bitte einen Anwendungsbereich hinzufügen.</translation>
    </message>
    <message>
        <source>Undo adjusting parameters, please wait.</source>
        <translation>Anpassung wird zurückgenommen, bitte warten.</translation>
    </message>
    <message>
        <source>The cards did not take the coefficients.</source>
        <translation>Die Karten haben die Koeffizienten nicht übernommen.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients this needs lie outside what the cards take.</source>
        <translation>Nichts wurde geschrieben: die nötigen Koeffizienten liegen außerhalb dessen, was die Karten annehmen.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients the cards hold now cannot be inverted.</source>
        <translation>Nichts wurde geschrieben: die Koeffizienten, die die Karten jetzt halten, lassen sich nicht invertieren.</translation>
    </message>
    <message>
        <source>The current adjustment parameters do not conform, Please adjust it again.</source>
        <translation>Die aktuellen Anpassungsparameter passen nicht; bitte erneut anpassen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>At least two batches are needed.</source>
        <translation>Es werden mindestens zwei Chargen benötigt.</translation>
    </message>
    <message>
        <source>Batch %1 has no sample.</source>
        <translation>Charge %1 hat keine Probe.</translation>
    </message>
    <message>
        <source>Batch %1 has no area.</source>
        <translation>Charge %1 hat keinen Bereich.</translation>
    </message>
    <message>
        <source>The area of batch %1 has no rectangle.</source>
        <translation>Der Bereich der Charge %1 hat kein Rechteck.</translation>
    </message>
    <message>
        <source>The primaries of batch %1 are not measured.</source>
        <translation>Die Primärfarben der Charge %1 sind nicht gemessen.</translation>
    </message>
    <message>
        <source>A measured primary lies outside its colour.</source>
        <translation>Eine gemessene Primärfarbe liegt außerhalb ihrer Farbe.</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加采样区域</source>
        <translation>Zum Messbereich hinzufügen</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>Messbereich entfernen</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>Zum Anwendungsbereich hinzufügen</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>Anwendungsbereich entfernen</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Chargenname</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>无法删除。</source>
        <translation>Kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否删除当前选中批次的信息？</source>
        <translation>Informationen der aktuell gewählten Charge löschen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>原始值设置</source>
        <translation>Originalwert-Einstellung</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Farbmessgerät</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Chroma-Messgenauigkeit</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Farblegende</translation>
    </message>
    <message>
        <source>当前批次采样区域颜色</source>
        <translation>Diese Charge: Messung</translation>
    </message>
    <message>
        <source>当前批次应用区域颜色</source>
        <translation>Diese Charge: Anwendung</translation>
    </message>
    <message>
        <source>当前批次已调节区域颜色</source>
        <translation>Diese Charge: angepasst</translation>
    </message>
    <message>
        <source>其他批次采样区域颜色</source>
        <translation>Andere: Messung</translation>
    </message>
    <message>
        <source>其他批次应用区域颜色</source>
        <translation>Andere: Anwendung</translation>
    </message>
    <message>
        <source>其他批次已调节区域颜色</source>
        <translation>Andere: angepasst</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>Cx</source>
        <translation>Cx</translation>
    </message>
    <message>
        <source>Cy</source>
        <translation>Cy</translation>
    </message>
</context>
<context>
    <name>MultiBatchViewContentWidget</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>添加采样区域</source>
        <translation>+ Messung</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>− Messung</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>+ Anwendung</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− Anwendung</translation>
    </message>
    <message>
        <source>校正进行中</source>
        <translation>Anpassung läuft</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>区域大小</source>
        <translation>Bereichsgröße</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Doppelklick für Details</translation>
    </message>
</context>
<context>
    <name>OpacityControl</name>
    <message>
        <source>%1px,%2px</source>
        <translation>%1px,%2px</translation>
    </message>
    <message>
        <source>%1X%2</source>
        <translation>%1X%2</translation>
    </message>
</context>
<context>
    <name>ParametricUpdate</name>
    <message>
        <source>参数更新</source>
        <translation>Parameter-Update</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>Aus lokaler rcfgx-Datei</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Kabinettdatei</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>Der Dateipfad darf nicht leer sein!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>PhaseLockedFrame</name>
    <message>
        <source>锁相同步</source>
        <translation>Genlock</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Geringe Latenz</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>无法识别的图片格式。</source>
        <translation>Das Bildformat wird nicht erkannt.</translation>
    </message>
    <message>
        <source>无法读取图片尺寸。</source>
        <translation>Die Bildgröße kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>图片尺寸过大（%1 × %2）。</source>
        <translation>Das Bild ist zu groß (%1 × %2).</translation>
    </message>
    <message>
        <source>图片已损坏，无法读取。</source>
        <translation>Das Bild ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>无法打开图片文件。</source>
        <translation>Die Bilddatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>图片文件过大。</source>
        <translation>Die Bilddatei ist zu groß.</translation>
    </message>
</context>
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>正在处理其他预存画面操作，请稍候再试。</source>
        <translation>Ein anderer Vorgang mit gespeicherten Bildern läuft, bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>Keine Bildschirmdaten: Anzeigen des gespeicherten Bildes fehlgeschlagen!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>Keine Bildschirmdaten: Speichern des Bildes fehlgeschlagen!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>Keine Bildschirmdaten: Speichern der Parameter fehlgeschlagen!</translation>
    </message>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>Der Dienst bearbeitet andere Anfragen, bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>查看预存画面失败！请重试！</source>
        <translation>Anzeigen des gespeicherten Bildes fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Speichern des Bildes fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>Bild gespeichert!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Senden der Startzeit fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Senden des Bildmodus bei fehlendem Signal fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Gesendet!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Speichern in der Hardware fehlgeschlagen! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>In der Hardware gespeichert!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>Hinweise ausblenden</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Testbildfenster ausblenden</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[UMSCHALT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[UMSCHALT+H]:</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Einstellungen gespeichertes Bild</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Je Kabinett</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funktionseinstellungen</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Bilddauer:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Netzwerkkabel unterbrochen</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>Kein DVI-Signal</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>Aus der Hardware wurde keine Bildschirmkonfiguration gelesen. Bitte Bildschirm konfigurieren oder neu verbinden.</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>Der Pfad des gespeicherten Bildes darf nicht leer sein. Bitte ein Bild wählen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>Das gewählte Bild kann nicht geladen werden. Bitte ein anderes wählen!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Gespeichertes Bild wird in die Hardware geschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Parameter werden gespeichert, bitte warten.</translation>
    </message>
    <message>
        <source>预存画面按输出口保存：这些输出口上的全部接收卡都会保存该画面，其中%1张接收卡不在当前显示屏中。是否继续？</source>
        <translation>Das vorgespeicherte Bild wird je Ausgangsport gespeichert: alle Empfangskarten dieser Ports übernehmen es, davon %1 außerhalb des aktuellen Bildschirms. Fortfahren?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProjectArchive</name>
    <message>
        <source>文件不存在或不是有效的压缩文件。</source>
        <translation>Die Datei existiert nicht oder ist kein gültiges Archiv.</translation>
    </message>
    <message>
        <source>压缩文件是空的。</source>
        <translation>Das Archiv ist leer.</translation>
    </message>
    <message>
        <source>压缩文件中有指向目标文件夹以外的条目。</source>
        <translation>Das Archiv enthält Einträge, die außerhalb des Zielordners zeigen.</translation>
    </message>
    <message>
        <source>压缩文件中有符号链接条目。</source>
        <translation>Das Archiv enthält symbolische Links.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过大。</source>
        <translation>Ein Eintrag des Archivs ist zu groß.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过多。</source>
        <translation>Das Archiv hat zu viele Einträge.</translation>
    </message>
    <message>
        <source>压缩文件已损坏。</source>
        <translation>Das Archiv ist beschädigt.</translation>
    </message>
    <message>
        <source>文件无法写入。</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>压缩文件中的条目 %1 过大：这类条目最多 %2 KB。</source>
        <translation>Der Archiveintrag %1 ist zu groß: ein Eintrag dieser Art umfasst höchstens %2 KB.</translation>
    </message>
</context>
<context>
    <name>ProjectToolWidget</name>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Rotpegel</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Grünpegel</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Blaupegel</translation>
    </message>
    <message>
        <source>Red Coefficent</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green Coefficent</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue Coefficent</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Charge umbenennen</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Umbenennen:</translation>
    </message>
</context>
<context>
    <name>ScannerCardProtocolVersionInfo</name>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>背视图</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>Bearbeiten dieses Bildschirms ist gesperrt; er kann nicht verkabelt werden.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
</context>
<context>
    <name>ScreenBrightnessAdjustDialog</name>
    <message>
        <source>亮度调节</source>
        <translation>Helligkeitsanpassung</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>调节所有屏亮度：</source>
        <translation>Helligkeit aller Bildschirme:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>亮度发送失败，请检查设备连接！</source>
        <translation>Die Helligkeit wurde nicht gesendet. Bitte Geräteverbindung prüfen!</translation>
    </message>
</context>
<context>
    <name>ScreenCanvasView</name>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>ScreenFileReader</name>
    <message>
        <source>箱体宽度</source>
        <translation>Kabinettbreite</translation>
    </message>
    <message>
        <source>箱体高度</source>
        <translation>Kabinetthöhe</translation>
    </message>
    <message>
        <source>箱体位置</source>
        <translation>Kabinettposition</translation>
    </message>
    <message>
        <source>级联位置</source>
        <translation>Kettenposition</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Ausgangsport</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Gerätenummer</translation>
    </message>
    <message>
        <source>屏幕编号</source>
        <translation>Bildschirmnummer</translation>
    </message>
    <message>
        <source>%1的值“%2”不可能</source>
        <translation>unmöglicher Wert für %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>一个箱体含有两个&lt;%1&gt;元素</source>
        <translation>ein Kabinett enthält zwei &lt;%1&gt;-Elemente</translation>
    </message>
    <message>
        <source>元素&lt;%1&gt;的嵌套比屏幕文件深</source>
        <translation>Element &lt;%1&gt; ist tiefer verschachtelt als in einer Bildschirmdatei</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%2超出其设备</source>
        <translation>Kabinett %1: Ausgangsport %2 liegt außerhalb seines Geräts</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%3的级联位置%2被占用两次，级联会首尾相接</source>
        <translation>Kabinett %1: Kettenposition %2 von Port %3 ist doppelt belegt, die Kette würde sich schließen</translation>
    </message>
    <message>
        <source>比任何屏幕文件都大（%1字节）</source>
        <translation>größer als jede Bildschirmdatei (%1 Byte)</translation>
    </message>
    <message>
        <source>不是格式正确的屏幕文件（第%1行）</source>
        <translation>keine wohlgeformte Bildschirmdatei (Zeile %1)</translation>
    </message>
    <message>
        <source>根元素是&lt;%1&gt;，而不是&lt;%2&gt;</source>
        <translation>das Wurzelelement ist &lt;%1&gt;, nicht &lt;%2&gt;</translation>
    </message>
    <message>
        <source>多于%1个箱体</source>
        <translation>mehr als %1 Kabinette</translation>
    </message>
    <message>
        <source>屏幕没有编号</source>
        <translation>der Bildschirm hat keine Nummer</translation>
    </message>
    <message>
        <source>无法打开%1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大（%2字节）</source>
        <translation>%1 ist größer als jede Bildschirmdatei (%2 Byte)</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大</source>
        <translation>%1 ist größer als jede Bildschirmdatei</translation>
    </message>
    <message>
        <source>第%1个箱体：位置(%2, %3)不在画布上</source>
        <translation>Kabinett %1: Position (%2, %3) liegt außerhalb der Arbeitsfläche</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Skalierung aktivieren</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Autom. Vollbild</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>B</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Ausgang</translation>
    </message>
</context>
<context>
    <name>ScreenScene</name>
    <message>
        <source>接收卡参数回读只支持单个箱体操作。</source>
        <translation>Empfangskartenparameter können nur für ein Kabinett gleichzeitig ausgelesen werden.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>Empfangskarten-Firmware kann nur für ein Kabinett gleichzeitig ausgelesen werden.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>箱体厂家或型号名称无效。</source>
        <translation>Der Kabinetthersteller oder Typname ist ungültig.</translation>
    </message>
    <message>
        <source>当前已经添加</source>
        <translation>Bisher hinzugefügt: </translation>
    </message>
    <message>
        <source>个箱体,</source>
        <translation> Kabinette; </translation>
    </message>
    <message>
        <source>单屏最多只能添加</source>
        <translation>ein Bildschirm fasst höchstens </translation>
    </message>
    <message>
        <source>最后一次添加箱体操作撤销。</source>
        <translation>die letzte Hinzufügung wird rückgängig gemacht.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>Kein Kabinett und keine Linie gewählt; nichts zu trennen</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>Kein Kabinett und keine Linie gewählt; nichts umzukehren</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Nur aufeinanderfolgende Kabinette oder eine einzelne Linie können umgekehrt werden.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>Ein einzelnes gewähltes Kabinett kann nicht umgekehrt werden.</translation>
    </message>
    <message>
        <source>屏幕文件无法加载：</source>
        <translation>Die Bildschirmdatei kann nicht geladen werden: </translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Arbeitsfläche 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Bearbeiten sperren</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Linien anzeigen</translation>
    </message>
    <message>
        <source>发送卡信息</source>
        <translation>Sendekarten-Info</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Empfangskartennummer</translation>
    </message>
    <message>
        <source>网口信息</source>
        <translation>Port-Info</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Bereiche einklappen</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Verbindung löschen</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Parameter aktualisieren</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Parameter auslesen</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Kabinett-Info</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Einige Kabinette liegen außerhalb der aktuellen Auflösung; sie werden nicht verkabelt.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Einige Kabinette übersteigen die Last des aktuellen Ports; sie werden nicht verkabelt.</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>Kein Kabinett gewählt; nichts zu verkabeln.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Zu viele Kabinette gewählt: Ausrichten umfasst höchstens 512 Kabinette.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是否清空当前屏幕?</source>
        <translation>Aktuellen Bildschirm leeren?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>Die Kabinettgrößen unterscheiden sich: Ersetzen nicht möglich.</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>Dieser Gruppenname existiert bereits. Bitte einen anderen eingeben!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SeamAdjustMainWidget</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Lokale Nahtdaten-Dateien dieses Bildschirms vorhanden. Laden?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Nahtkorrekturdaten gespeichert.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Speichern fehlgeschlagen. Zuerst die Nahtkorrekturparameter festschreiben.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>Keine Nahtkorrekturparameter; Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败。</source>
        <translation>Speichern der Nahtkorrekturdaten fehlgeschlagen.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>Die Korrekturdaten wurden nicht gesendet. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>Die gesendeten Daten wurden nicht festgeschrieben. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>Die festgeschriebenen Daten wurden nicht gespeichert. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>Die gesendeten Daten wurden nicht festgeschrieben. In Benutzer- oder Werksbereich festschreiben?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>Benutzerbereich</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Werksbereich</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Nur schließen</translation>
    </message>
    <message>
        <source>正在恢复Gamma，请稍候。</source>
        <translation>Gamma-Tabellen werden wiederhergestellt, bitte warten.</translation>
    </message>
    <message>
        <source>亮暗线调节</source>
        <translation>Nahtkorrektur</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Zeilen und Spalten wählen</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Spalten wählen</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Zeilen wählen</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>Einseitige Auswahl</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Beidseitige Auswahl</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Kabinettmodus</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Modulmodus</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Alle Nahteffekte löschen</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Gewählte Nahteffekte löschen</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Auswahlbereich aus-/einblenden</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Testbildfenster anzeigen</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Zonennummern anzeigen</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Auswahl markieren</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Bildschirmfarbe</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Korrekturtyp</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Korrektur aus</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Bildschirmposition</translation>
    </message>
    <message>
        <source>主显示</source>
        <translation>Hauptanzeige</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Erweiterte Anzeige</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Gamma aktivieren</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Faktor gewählter Nähte</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Sofort senden</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Nicht bearbeitet</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Angepasst, ausgewählt</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>In Werksbereich</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Werksbereich laden</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Benutzerbereich laden</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Korrektur schließen</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Festschreiben</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>In Benutzerbereich</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Initialisierung, bitte warten.</translation>
    </message>
    <message>
        <source>初始化失败！</source>
        <translation>Initialisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Bildschirm </translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Hinweis: Keine Naht zum Anpassen vorhanden.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Hinweis: Wird gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Hinweis: Senden fehlgeschlagen.</translation>
    </message>
    <message>
        <source>提示：接收卡的边缝系数未知，请输入调节值。</source>
        <translation>Hinweis: Die Nahtfaktoren der Empfangskarten sind unbekannt; bitte einen Wert eingeben.</translation>
    </message>
    <message>
        <source>提示：读取接收卡的边缝系数失败，请输入调节值。</source>
        <translation>Hinweis: Die Nahtfaktoren konnten nicht von den Empfangskarten gelesen werden; bitte einen Wert eingeben.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Wird gesendet, bitte warten.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Festschreiben?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Wird festgeschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Festschreiben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Festschreiben fehlgeschlagen: %1 Empfangskarte(n) antworteten nicht (%2)</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>In Benutzerbereich festschreiben?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>In Werksbereich festschreiben?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Wird in Werksbereich festgeschrieben, bitte warten.</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Festschreiben in Werksbereich fehlgeschlagen!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>In Benutzerbereich festgeschrieben!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Festgeschrieben!</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>In Werksbereich festgeschrieben!</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Laden des Werksbereichs fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在加载工厂区，请稍候。</source>
        <translation>Werksbereich wird geladen, bitte warten.</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Laden des Benutzerbereichs fehlgeschlagen!</translation>
    </message>
    <message>
        <source>正在加载用户区，请稍候。</source>
        <translation>Benutzerbereich wird geladen, bitte warten.</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>Werksbereich geladen!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>Benutzerbereich geladen!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Korrektur wird geschlossen, bitte warten.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Schließen der Korrektur fehlgeschlagen!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Umschalten des Korrekturtyps fehlgeschlagen!</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Hinweis: Nochmals </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> drücken, um die gewählten Nahteffekte zu löschen.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Gewählte Nahteffekte löschen?</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Hinweis: Gewählte Nahteffekte werden gelöscht, bitte warten.</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Hinweis: Löschen der gewählten Nahteffekte fehlgeschlagen.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> drücken, um alle Nahteffekte zu löschen.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Alle Nahteffekte löschen?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Hinweis: Löschen aller Nahteffekte fehlgeschlagen.</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Hinweis: Löschen aller Nahteffekte fehlgeschlagen!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Hinweis: Löschen der gewählten Nahteffekte fehlgeschlagen!</translation>
    </message>
    <message>
        <source>本地屏体亮暗线数据文件有误，未加载：</source>
        <translation>Die lokale Nahtdatei des Bildschirms ist fehlerhaft und wurde nicht geladen: </translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>恢复亮暗线</source>
        <translation>Nahtkorrekturen wiederherstellen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Nahtdatei</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Geräte in der Datei</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Online-Geräte</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Hinweis: Die Geräte in der Datei weichen von denen des Bildschirms ab; vor dem Wiederherstellen Geräte zuordnen</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Bitte eine gültige Nahtdatei wählen.</translation>
    </message>
    <message>
        <source>文件中的箱体记录不完整。</source>
        <translation>Ein Kabinetteintrag in der Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Bitte zuerst widerrufen.</translation>
    </message>
    <message>
        <source>请先为文件中的每台设备选择在线的设备.</source>
        <translation>Bitte zuerst jedem Gerät der Datei ein Online-Gerät zuordnen.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Nahtkorrekturen werden wiederhergestellt, bitte warten.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Bitte zuerst wiederherstellen.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Nahtkorrekturen werden widerrufen, bitte warten.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Widerrufen der Nahtkorrekturen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Wiederherstellen der Nahtkorrekturen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>Die Nahtkorrekturen wurden widerrufen.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>Die Nahtkorrekturen wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1 不在该屏上。</source>
        <translation>Kabinett %1 der Datei ist nicht auf diesem Bildschirm.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1：%2</source>
        <translation>Kabinett %1 der Datei: %2</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>SeamAdjustSession</name>
    <message>
        <source>调节分区 %1 的箱体 %2 不在该屏上。</source>
        <translation>Kabinett %2 des Einstellbereichs %1 ist nicht auf diesem Bildschirm.</translation>
    </message>
    <message>
        <source>箱体 %1 不在该屏上。</source>
        <translation>Kabinett %1 ist nicht auf diesem Bildschirm.</translation>
    </message>
</context>
<context>
    <name>SeamDataSerializer</name>
    <message>
        <source>不是边缝数据文件。</source>
        <translation>Dies ist keine Nahtdatendatei.</translation>
    </message>
    <message>
        <source>边缝数据文件的版本 %1 不受支持。</source>
        <translation>Nahtdatendatei-Version %1 wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>边缝数据文件不完整。</source>
        <translation>Die Nahtdatendatei ist unvollständig.</translation>
    </message>
    <message>
        <source>边缝数据文件中的名称无效。</source>
        <translation>Der in der Nahtdatendatei gespeicherte Name ist ungültig.</translation>
    </message>
    <message>
        <source>边缝数据文件末尾有多余的数据。</source>
        <translation>Die Nahtdatendatei hat überzählige Daten am Ende.</translation>
    </message>
    <message>
        <source>边缝数据文件不存在：%1</source>
        <translation>Die Nahtdatendatei existiert nicht: %1</translation>
    </message>
    <message>
        <source>无法打开边缝数据文件：%1</source>
        <translation>Nahtdatendatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>边缝数据文件过大。</source>
        <translation>Die Nahtdatendatei ist zu groß.</translation>
    </message>
    <message>
        <source>无法写入边缝数据文件：%1</source>
        <translation>Nahtdatendatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>调节分区 %1：%2</source>
        <translation>Einstellbereich %1: %2</translation>
    </message>
    <message>
        <source>调节系数 %1 超出范围：换算后的系数须为 %2 至 %3。</source>
        <translation>Korrekturfaktor %1 liegt außerhalb des Bereichs: der umgerechnete Koeffizient muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <source>调节区域 %1 的大小无效。</source>
        <translation>Der korrigierte Bereich %1 hat eine ungültige Größe.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出接收卡的范围。</source>
        <translation>Der korrigierte Bereich %1 liegt außerhalb des Bereichs der Empfangskarte.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出箱体 (%2 × %3)。</source>
        <translation>Der korrigierte Bereich %1 liegt außerhalb des Kabinetts (%2 × %3).</translation>
    </message>
    <message>
        <source>边缝类型 %1 无效。</source>
        <translation>Nahttyp %1 ist ungültig.</translation>
    </message>
    <message>
        <source>调节分区 %1 的大小无效。</source>
        <translation>Der Einstellbereich %1 hat eine ungültige Größe.</translation>
    </message>
    <message>
        <source>调节分区 %1 超出箱体 (%2 × %3)。</source>
        <translation>Der Einstellbereich %1 liegt außerhalb des Kabinetts (%2 × %3).</translation>
    </message>
    <message>
        <source>文件中没有边缝数据。</source>
        <translation>Die Datei enthält keine Nahtdaten.</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>Hinweise ausblenden</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Erweiterungsmodus</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>Kopiermodus</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Testbildfenster ausblenden</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[UMSCHALT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[UMSCHALT+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[UMSCHALT+H]:</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>LED-Details</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Auf die Kanten aller Kabinette anwenden?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Die Geräte haben sich geändert. Hier klicken, um neu zu verbinden, oder schließen, um abzubrechen.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>快捷键设置</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Modusauswahl</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Nahtauswahl (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Nahtkorrektur</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Gewählte Nahteffekte löschen</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Alle Nahteffekte löschen</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>Das Tastenkürzel für die Modusauswahl darf nicht leer sein!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>Das Tastenkürzel für die Modusauswahl ist ungültig!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>Das Tastenkürzel für die Modusauswahl ist doppelt belegt!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>Die Tastenkürzel für die Nahtauswahl dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>Die Tastenkürzel für die Nahtauswahl sind ungültig!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>Die Tastenkürzel für die Nahtauswahl sind doppelt belegt!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>Das Tastenkürzel für die Nahtkorrektur darf nicht leer sein!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>Das Tastenkürzel für die Nahtkorrektur ist ungültig!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>Das Tastenkürzel für die Nahtkorrektur ist doppelt belegt!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>Das Tastenkürzel „Gewählte löschen“ darf nicht leer sein!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>Das Tastenkürzel „Gewählte löschen“ ist ungültig!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>Das Tastenkürzel „Gewählte löschen“ ist doppelt belegt!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>Das Tastenkürzel „Alle löschen“ darf nicht leer sein!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>Das Tastenkürzel „Alle löschen“ ist ungültig!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>Das Tastenkürzel „Alle löschen“ ist doppelt belegt!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>SeamWindowJob</name>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>Der Bildschirm hat sich geändert. Korrekturfenster schließen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>通讯服务恢复后，%1张接收卡未能恢复原Gamma表，仍为亮暗线调节时的Gamma（%2）</source>
        <translation>Der Kommunikationsdienst ist wieder da, aber %1 Empfangskarten haben ihre eigene Gamma-Tabelle nicht zurückerhalten und behalten das Gamma der Nahtkorrektur (%2)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SelectSourceFrame</name>
    <message>
        <source>自动切换</source>
        <translation>Autom. umschalten</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>音频源</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Aktuelle Quelle</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Bereichsteilung</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>Hinweise ausblenden</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Erweiterungsmodus</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>Kopiermodus</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>Testbildfenster ausblenden</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[UMSCHALT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[UMSCHALT+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[UMSCHALT+H]:</translation>
    </message>
</context>
<context>
    <name>TessmateSpace::EdgelessDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Bildschirmfarbe</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>ToolMenuWidget</name>
    <message>
        <source>计算器</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>测试工具</source>
        <translation>Testwerkzeug</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>WhiteCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Rotpegel</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Grünpegel</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Blaupegel</translation>
    </message>
</context>
<context>
    <name>connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Portname: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>Geräte-ID: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>Backup-Port-ID: </translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>欢迎使用Tessmate</source>
        <translation>Willkommen bei Tessmate </translation>
    </message>
    <message>
        <source>，如果您在使用过程中遇到什么问题或有什么意见，请您及时反馈给我们，我们会在第一时间给您答复。</source>
        <translation>. Falls Sie bei der Nutzung auf Probleme stoßen oder Anregungen haben, teilen Sie uns dies bitte mit; wir antworten Ihnen so schnell wie möglich.</translation>
    </message>
    <message>
        <source>技术支持邮件：%1。</source>
        <translation>E-Mail des technischen Supports: %1.</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>Lizenzvereinbarung anzeigen</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Status Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Status Überwachungskarte</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Redundanz der Empfangskarte aktiv</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Empfangskarte normal</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Überwachungskarte normal</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Überwachungskarte gestört</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetsItemToolTipWidget</name>
    <message>
        <source>双击查看详情</source>
        <translation>Doppelklick für Details</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Luftfeuchte:</translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Lüfter:</translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Netzteil:</translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Kabinetttür:</translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Rauch:</translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Flachbandkabel: </translation>
    </message>
</context>
<context>
    <name>monitorhub::CardConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Lüfterkonfiguration</translation>
    </message>
    <message>
        <source>电源配置</source>
        <translation>Netzteilkonfiguration</translation>
    </message>
    <message>
        <source>监控卡配置</source>
        <translation>Überwachungskarten-Konfiguration</translation>
    </message>
</context>
<context>
    <name>monitorhub::DataSourceConfigDialog</name>
    <message>
        <source>温度配置</source>
        <translation>Temperaturkonfiguration</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Feuchtekonfiguration</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Spannungskonfiguration</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Temperatur Empfangskarte</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Modultemperatur</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>HUB-Temperatur</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Feuchte Überwachungskarte</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Modulfeuchte</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>HUB-Feuchte</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Spannung Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Spannung Überwachungskarte</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Modulspannung</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>HUB-Spannung</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redundanz aktiv</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>Kein Eingangssignal</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Klicken für Details</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Hot-Backup</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Eingangsquelle</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Als Master-Gerät festlegen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>monitorhub::ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Lesevorgänge:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Fehlerraten werden aktualisiert...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Aktualisieren der Fehlerraten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Fehlerraten aktualisiert!</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>monitorhub::FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Impulse</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>/ U</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Bitte die einzustellenden Karten wählen!</translation>
    </message>
</context>
<context>
    <name>monitorhub::LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Modulprüfung</translation>
    </message>
</context>
<context>
    <name>monitorhub::LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Fehlerratenstatistik</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Lesung</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Fehler (pro Sekunde)</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorChannelPanel</name>
    <message>
        <source>第一路</source>
        <translation>K. 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>K. 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>K. 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>K. 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>K. 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>K. 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>K. 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>K. 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>K. 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>K. 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>K. 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>K. 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>K. 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>K. 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>K. 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>K. 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Lüfterüberwachung</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Netzteilüberwachung</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Netzteilüberwachung Empfangskarte</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1 V</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Überwachungskarte verbunden</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Bitte die einzustellenden Karten wählen!</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Fehlerrate</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Kabinetttür</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Flachbandkabel</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Fehlererkennung</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>个</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basisinformationen</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Autom. aktualisieren</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Aktualisierungszyklus:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Wiederholungen:</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Redundanzstatus</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Status Eingangssignal</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Bildschirmkonfiguration</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Überwachungskarten</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>HUB-Status</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorContentDataItemWidget</name>
    <message>
        <source>系统默认配置</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Eingangsquellen-Konfiguration</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Quelle </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>hat eine falsche Quellenauswahl!</translation>
    </message>
</context>
<context>
    <name>monitorhub::PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Überwachungskarte</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Netzteile</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Bitte die einzustellenden Karten wählen!</translation>
    </message>
</context>
<context>
    <name>monitorhub::RealTimeMonitor</name>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Aktualisieren der Echtzeitüberwachung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;请点击“刷新”获取监控数据</source>
        <translation>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;„Aktualisieren“ klicken, um Überwachungsdaten abzurufen</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Echtzeitüberwachung wird aktualisiert...</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Echtzeitüberwachung aktualisiert!</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenMonitorWidget</name>
    <message>
        <source>告警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>连接状态统计</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Netzteile</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Kabinetttüren</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Flachbandkabel</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScrollWidgetContent</name>
    <message>
        <source>接收卡温度</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Hub-Karte</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Hub-Karte</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Überwachungskarte</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Empfangskarte</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Überwachungskarte</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>告警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Kabinetttür</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>monitorhub::VersionInfo</name>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Komm.-Port</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Hauptversion</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Unterversionen</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Empfangskarten</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Sendegeräte</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Empfangskartenversionen werden aktualisiert...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Versionen werden aktualisiert...</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Sendekartenversionen aktualisiert!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Empfangskartenversionen aktualisiert!</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Versionen aktualisiert!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Aktualisieren der Sendekartenversionen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Aktualisieren der Empfangskartenversionen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Aktualisieren der Versionen fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>monitorhub::WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Gruppe 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Gruppe 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Gruppe 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Gruppe 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Gruppe 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Gruppe 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Gruppe 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Gruppe 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Gruppe 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Gruppe 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Gruppe 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Gruppe 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Gruppe 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Gruppe 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Gruppe 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Flachbandkabel-Prüfung</translation>
    </message>
</context>
<context>
    <name>sourceMapDialog</name>
    <message>
        <source>源映射</source>
        <translation>Quellenzuordnung</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>图片格式不正确</source>
        <translation>Das Bildformat ist nicht korrekt</translation>
    </message>
</context>
<context>
    <name>MultiBatchFileIO</name>
    <message>
        <source>文件不存在</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>文件过大，不是调整文件</source>
        <translation>die Datei ist zu groß für eine Anpassungsdatei</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>该文件不是调整文件，或由其他密钥写入</source>
        <translation>die Datei ist keine Anpassungsdatei oder wurde mit einem anderen Schlüssel geschrieben</translation>
    </message>
    <message>
        <source>调整文件不完整或已损坏</source>
        <translation>die Anpassungsdatei ist unvollständig oder beschädigt</translation>
    </message>
</context>
<context>
    <name>AdjustFileBatches</name>
    <message>
        <source>文件中没有批次</source>
        <translation>die Datei enthält keine Charge</translation>
    </message>
    <message>
        <source>批次%1没有状态记录</source>
        <translation>Charge %1 hat keinen Zustandsdatensatz</translation>
    </message>
    <message>
        <source>批次%1没有名称</source>
        <translation>Charge %1 hat keinen Namen</translation>
    </message>
    <message>
        <source>批次%1没有系数结果</source>
        <translation>Charge %1 hat kein Koeffizientenergebnis</translation>
    </message>
</context>
<context>
    <name>SystemConfigManager</name>
    <message>
        <source>%1 无法读取（%2），也无法移到一旁（%3）；设置未保存</source>
        <translation>%1 konnte nicht gelesen (%2) und nicht beiseitegelegt werden (%3); die Einstellungen wurden nicht gespeichert</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <location filename="../krelaydll.cpp" line="81"/>
        <location filename="../standalone/main.cpp" line="45"/>
        <source>初始化日志文件失败！</source>
        <translation>Initialising the log file failed!</translation>
    </message>
</context>
<context>
    <name>krelay::AdapterSettingThread</name>
    <message>
        <location filename="../devicemodel/AdapterSettingThread.cpp" line="189"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseBackupWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="41"/>
        <source>正在准备备份数据</source>
        <translation>Preparing the backup data</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="52"/>
        <source>请求数据中</source>
        <translation>Requesting data</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="64"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="65"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="104"/>
        <source>开始备份数据</source>
        <translation>Backing up data</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="107"/>
        <source>备份成功</source>
        <translation>Backup succeeded</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="122"/>
        <source>备份失败!</source>
        <translation>Backup failed!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="133"/>
        <source>备份文件</source>
        <translation>Backup file</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="140"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="140"/>
        <source>备份文件保存失败：</source>
        <translation>The backup file could not be saved: </translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="140"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseBackupWidget.cpp" line="133"/>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseDeviceTreeWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="550"/>
        <source>选中设备</source>
        <translation>Device selected</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="804"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="804"/>
        <source>所选设备已在设备列表中！</source>
        <translation>The selected devices are already in the device list!</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceTreeWidget.cpp" line="804"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseDeviceWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="36"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="106"/>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="46"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="108"/>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="83"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="109"/>
        <source>发现新设备</source>
        <translation>New device found</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseFirmwareWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="70"/>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="79"/>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="80"/>
        <source>固件程序升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="81"/>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="82"/>
        <source>程序路径</source>
        <translation>Package folder</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="109"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="118"/>
        <source>程序包的描述文件无法读取，请选择正确的程序包路径！</source>
        <translation>The package description cannot be read. Please choose a valid package folder!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="138"/>
        <source>选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="148"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="148"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="154"/>
        <source>设备参数异常，请重新连接设备！</source>
        <translation>The device parameters are invalid. Please reconnect the device!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="161"/>
        <source>升级包与设备不匹配，请选择正确的程序包路径！</source>
        <translation>The package does not match the device. Please choose the right package folder!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFirmwareWidget.cpp" line="167"/>
        <source>设备未连接或正忙，升级未开始。</source>
        <translation>The device is not connected or busy; the update did not start.</translation>
    </message>
    <message>
        <source>升级包缺少程序文件%1，请选择正确的程序包路径！</source>
        <translation>The package lacks the program file %1. Please choose the right package folder!</translation>
    </message>
    <message>
        <source>升级包的程序文件%1无法解密，请选择正确的程序包路径！</source>
        <translation>The program file %1 of the package cannot be decrypted. Please choose the right package folder!</translation>
    </message>
    <message>
        <source>升级包的程序文件%1校验出错，请选择正确的程序包路径！</source>
        <translation>The program file %1 of the package does not check. Please choose the right package folder!</translation>
    </message>
    <message>
        <source>所选文件夹中没有程序包，请选择正确的程序包路径！</source>
        <translation>There is no package in the chosen folder. Please choose the right package folder!</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseFnKeysWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="50"/>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="67"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="51"/>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="68"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="61"/>
        <source>Fn键配置</source>
        <translation>Fn key</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="62"/>
        <source>将Fn键配置为:</source>
        <translation>Set the Fn key to:</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="63"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="532"/>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="64"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="530"/>
        <source>黑屏</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="65"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="534"/>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseFnKeysWidget.cpp" line="66"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="536"/>
        <source>开启双画面</source>
        <translation>Dual picture</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoConrtolWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="131"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="298"/>
        <source>主画面</source>
        <translation>Main</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="131"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="299"/>
        <source>副画面</source>
        <translation>Second</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="186"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="303"/>
        <source>画面控制</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="196"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="300"/>
        <source>画面黑屏</source>
        <translation>Blank screen</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="197"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="301"/>
        <source>画面冻结</source>
        <translation>Freeze picture</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="198"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="302"/>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="199"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="304"/>
        <source>测试画面</source>
        <translation>Test screen</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="216"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="305"/>
        <source>播放控制</source>
        <translation>Playback</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="217"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="325"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="327"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="424"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="530"/>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="218"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="310"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="219"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="318"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="409"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="464"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="477"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="535"/>
        <source>快进</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="220"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="317"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="408"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="466"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="475"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="535"/>
        <source>快退</source>
        <translation>Rewind</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="221"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="306"/>
        <source>上一曲</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="222"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="307"/>
        <source>下一曲</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="226"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="308"/>
        <source>前USB</source>
        <translation>Front</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="230"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="309"/>
        <source>后USB</source>
        <translation>Rear</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="320"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="493"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="547"/>
        <source>列表循环</source>
        <translation>List loop</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="320"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="493"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="544"/>
        <source>单曲循环</source>
        <translation>Single loop</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="323"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="428"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="527"/>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="558"/>
        <source>副画面已开启</source>
        <translation>Second picture on</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="558"/>
        <source>副画面已关闭</source>
        <translation>Second picture off</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="790"/>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="790"/>
        <source>独立发送已开启！</source>
        <translation>Independent sending is on!</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoConrtolWidget.cpp" line="791"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoPreviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="122"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="314"/>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="145"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="316"/>
        <source>网口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="173"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="318"/>
        <source>光纤口</source>
        <translation>Fibre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="245"/>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoTemplateDeleteDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="207"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="215"/>
        <source>模板</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="213"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="216"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="214"/>
        <source>选择要删除的模板数据</source>
        <translation>Choose the preset to delete</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="217"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoTemplateSaveDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="177"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="185"/>
        <source>模板</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="183"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="184"/>
        <source>保存到模板</source>
        <translation>Save to preset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="186"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateDialogs.cpp" line="187"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoTemplateWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="302"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="307"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="317"/>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="302"/>
        <source>是否加载模板？</source>
        <translation>Load this preset?</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="303"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="308"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="317"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="303"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="318"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="307"/>
        <source>模板参数不正确！</source>
        <translation>This slot holds no preset!</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoTemplateWidget.cpp" line="317"/>
        <source>是否覆盖模板？</source>
        <translation>Overwrite this preset?</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseInfoWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="43"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="64"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="160"/>
        <source>信息</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="47"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="65"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="148"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="163"/>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="51"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="66"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="139"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoWidget.cpp" line="166"/>
        <source>模板</source>
        <translation>Preset</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseMirrorFlipWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="265"/>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="279"/>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="317"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="266"/>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="280"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="276"/>
        <source>镜像翻转</source>
        <translation>Mirror and flip</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="277"/>
        <source>全部网口</source>
        <translation>All ports</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="278"/>
        <source>自定义网口</source>
        <translation>Per port</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="317"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="317"/>
        <source>零帧延迟已开启！</source>
        <translation>Zero frame delay is on!</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyAudioWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="29"/>
        <source>跟随模式</source>
        <translation>Follow mode</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="30"/>
        <source>固定模式</source>
        <translation>Fixed mode</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="146"/>
        <source>启用音频输出</source>
        <translation>Enable audio output</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="147"/>
        <source>USB源音频输出</source>
        <translation>USB source audio output</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="148"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="149"/>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyAudioWidget.cpp" line="150"/>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyColortWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="27"/>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="28"/>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="29"/>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="30"/>
        <source>锐度</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="127"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyColortWidget.cpp" line="128"/>
        <source>默认</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyInputWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="222"/>
        <source>源类型</source>
        <translation>Source type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="223"/>
        <source>排布设置</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="224"/>
        <source>输入源位数</source>
        <translation>Bit depth</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="225"/>
        <source>预设</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="226"/>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="227"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="228"/>
        <source>源配置</source>
        <translation>Source settings</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="231"/>
        <source>当前源</source>
        <translation>Current source</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="232"/>
        <source>当前分辨率</source>
        <translation>Current res.</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="438"/>
        <source>%1 * %2 @%3Hz</source>
        <translation>%1 * %2 @%3Hz</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="576"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="576"/>
        <source>请先选择源类型！</source>
        <translation>Please select a source type first!</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyInputWidget.cpp" line="576"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyOutputWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="82"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="84"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="123"/>
        <source>拼接带载</source>
        <translation>Splicing</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="124"/>
        <source>副画面</source>
        <translation>Second picture</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="125"/>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="128"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="126"/>
        <source>视频源同步</source>
        <translation>Video source sync</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyOutputWidget.cpp" line="127"/>
        <source>画面偏移</source>
        <translation>Picture offset</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyPriviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="103"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="187"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="188"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="189"/>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="190"/>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="191"/>
        <source>协议版本</source>
        <translation>Protocol ver.</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="194"/>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="195"/>
        <source>程序版本</source>
        <translation>Program ver.</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyPriviewWidget.cpp" line="196"/>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertySystemWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="139"/>
        <source>GenLock</source>
        <translation>GenLock</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="203"/>
        <source>通道切换特效</source>
        <translation>Channel switch effect</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="204"/>
        <source>启用3D</source>
        <translation>Enable 3D</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="205"/>
        <source>3D设置</source>
        <translation>3D settings</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="206"/>
        <source>左眼优先</source>
        <translation>Left eye first</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="207"/>
        <source>右眼优先</source>
        <translation>Right eye first</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="208"/>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="209"/>
        <source>上下</source>
        <translation>Top-bottom</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="210"/>
        <source>左右</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="211"/>
        <source>续帧</source>
        <translation>Sequential</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="212"/>
        <source>液晶锁定</source>
        <translation>LCD lock</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="213"/>
        <source>智能灰阶</source>
        <translation>Smart grey scale</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="214"/>
        <source>去隔行</source>
        <translation>De-interlace</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="215"/>
        <source>零帧延迟</source>
        <translation>Zero frame delay</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="216"/>
        <source>3D降噪</source>
        <translation>3D noise reduction</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="217"/>
        <source>VGA自动调整</source>
        <translation>VGA auto adjust</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="218"/>
        <source>ADC校准</source>
        <translation>ADC calibration</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="488"/>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="488"/>
        <source>镜像翻转已开启！</source>
        <translation>Mirror flip is on!</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertySystemWidget.cpp" line="488"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="177"/>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="193"/>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="178"/>
        <source>瞬切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="179"/>
        <source>淡入淡出</source>
        <translation>Fade in and out</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="180"/>
        <source>弹出</source>
        <translation>Pop up</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="181"/>
        <source>中心收缩</source>
        <translation>Shrink to centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="182"/>
        <source>中心放大</source>
        <translation>Grow from centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="183"/>
        <source>左上收缩</source>
        <translation>Shrink to top left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="184"/>
        <source>左上放大</source>
        <translation>Grow from top left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="194"/>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="195"/>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="196"/>
        <source>中等</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="197"/>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelRules.cpp" line="198"/>
        <source>较高</source>
        <translation>Fairly high</translation>
    </message>
</context>
<context>
    <name>krelay::BrowsePropertyWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="29"/>
        <source>属性</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="30"/>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="31"/>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="32"/>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="33"/>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/BrowsePropertyWidget.cpp" line="34"/>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseRestoreWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="132"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="195"/>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="133"/>
        <source>还原系统配置</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="133"/>
        <source>还原接收卡配置</source>
        <translation>Receiving cards</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="133"/>
        <source>还原发送卡配置</source>
        <translation>Sending card</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="148"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="220"/>
        <source>备份文件</source>
        <translation>Backup file</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="175"/>
        <source>还原操作会将整个系统当前运行状态还原到备份文件备份的状态</source>
        <translation>Restoring returns the whole system to the state saved in the backup file</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="196"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="234"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="238"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="241"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="238"/>
        <source>备份文件过大，不是本设备的备份文件！</source>
        <translation>The file is too large to be a backup of this device!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="235"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="238"/>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="241"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="241"/>
        <source>备份文件已损坏或不属于本设备，未还原！</source>
        <translation>The backup file is damaged or not of this device; nothing was restored!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="235"/>
        <source>备份文件无法读取，未还原！</source>
        <translation>The backup file cannot be read; nothing was restored!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="220"/>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseSourceWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="129"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="144"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="219"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="130"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="145"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="140"/>
        <source>输入源备份</source>
        <translation>Input backup</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="141"/>
        <source>热备使能</source>
        <translation>Hot backup on</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="142"/>
        <source>输入源</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="143"/>
        <source>备份源</source>
        <translation>Backup input</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="214"/>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="232"/>
        <source>该源已备份！</source>
        <translation>This input already backs up another!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="219"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseSourceWidget.cpp" line="256"/>
        <source>输入源不能备份自身：</source>
        <translation>An input cannot back itself up: </translation>
    </message>
</context>
<context>
    <name>krelay::BrowseTestWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="127"/>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="436"/>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="129"/>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="429"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="130"/>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="430"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="428"/>
        <source>自测试</source>
        <translation>Self test</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="431"/>
        <source>测试画面</source>
        <translation>Test picture</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="432"/>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="433"/>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="434"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="435"/>
        <source>测试类型</source>
        <translation>Test type</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="437"/>
        <source>自测参数</source>
        <translation>Test parameters</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseTestWidget.cpp" line="438"/>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="220"/>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="221"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="297"/>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="222"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="298"/>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="223"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="299"/>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="224"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="300"/>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="225"/>
        <source>竖条</source>
        <translation>Vertical bars</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="226"/>
        <source>横条</source>
        <translation>Horizontal bars</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="227"/>
        <source>棋盘</source>
        <translation>Checkerboard</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="228"/>
        <source>水平红色渐变</source>
        <translation>Horizontal red gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="230"/>
        <source>水平绿色渐变</source>
        <translation>Horizontal green gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="232"/>
        <source>水平蓝色渐变</source>
        <translation>Horizontal blue gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="234"/>
        <source>水平白色渐变</source>
        <translation>Horizontal white gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="236"/>
        <source>垂直红色渐变</source>
        <translation>Vertical red gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="238"/>
        <source>垂直绿色渐变</source>
        <translation>Vertical green gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="240"/>
        <source>垂直蓝色渐变</source>
        <translation>Vertical blue gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="242"/>
        <source>垂直白色渐变</source>
        <translation>Vertical white gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="245"/>
        <source>白色横线</source>
        <translation>White horizontal lines</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="246"/>
        <source>白色竖线</source>
        <translation>White vertical lines</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="247"/>
        <source>白色左斜</source>
        <translation>White left slants</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="248"/>
        <source>白色右斜</source>
        <translation>White right slants</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="249"/>
        <source>横竖线交叉</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="250"/>
        <source>左斜右斜交叉</source>
        <translation>Diagonal grid</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="252"/>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="267"/>
        <source>定位</source>
        <translation>Locate</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="261"/>
        <source>纯色</source>
        <translation>Solid colour</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="263"/>
        <source>渐变</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="265"/>
        <source>网格</source>
        <translation>Lines</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="301"/>
        <source>横线</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="302"/>
        <source>竖线</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="303"/>
        <source>斜扫</source>
        <translation>Diagonal sweep</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="304"/>
        <source>256灰度</source>
        <translation>256 grey levels</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="305"/>
        <source>老化</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="306"/>
        <source>预存画面显示</source>
        <translation>Stored picture</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseThresholdWidget</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="102"/>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="116"/>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="180"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="103"/>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="117"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="113"/>
        <source>监控阈值</source>
        <translation>Monitoring thresholds</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="114"/>
        <source>正常工作的温度范围</source>
        <translation>Normal temperature range</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="115"/>
        <source>正常工作的电压范围</source>
        <translation>Normal voltage range</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseThresholdWidget.cpp" line="180"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="347"/>
        <source>温度的最小值不能为空！</source>
        <translation>The lowest temperature must not be empty!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="349"/>
        <source>温度的最大值不能为空！</source>
        <translation>The highest temperature must not be empty!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="351"/>
        <source>电压的最小值不能为空！</source>
        <translation>The lowest voltage must not be empty!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="353"/>
        <source>电压的最大值不能为空！</source>
        <translation>The highest voltage must not be empty!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="355"/>
        <source>温度的最小值不能超过最大值！</source>
        <translation>The lowest temperature must not exceed the highest!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="357"/>
        <source>电压的最小值不能超过最大值！</source>
        <translation>The lowest voltage must not exceed the highest!</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewPipBtnWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="29"/>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="30"/>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="31"/>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="32"/>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="33"/>
        <source>主副交换</source>
        <translation>Swap main and PIP</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="34"/>
        <source>水平分布</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="35"/>
        <source>垂直分布</source>
        <translation>One above the other</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="36"/>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="37"/>
        <source>左上分布</source>
        <translation>Top left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="38"/>
        <source>左下分布</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="39"/>
        <source>右上分布</source>
        <translation>Top right</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipBtnWidget.cpp" line="40"/>
        <source>右下分布</source>
        <translation>Bottom right</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewPipWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="38"/>
        <source>左上分布</source>
        <translation>Top left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="39"/>
        <source>左下分布</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="40"/>
        <source>右上分布</source>
        <translation>Top right</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="41"/>
        <source>右下分布</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="42"/>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="43"/>
        <source>垂直分布</source>
        <translation>One above the other</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="44"/>
        <source>水平分布</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="116"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="199"/>
        <source>主屏幕</source>
        <translation>Main</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="122"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="200"/>
        <source>副屏幕</source>
        <translation>PIP</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="264"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="265"/>
        <source>屏体小于128*64，不支持</source>
        <translation>The screen is smaller than 128*64 and does not support: </translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="266"/>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPipWidget.cpp" line="267"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewPreviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="135"/>
        <source>CorvaS HD</source>
        <translation>CorvaS HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="136"/>
        <source>Deep的设备介绍</source>
        <translation>About the CorvaS HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="137"/>
        <source>KelpA</source>
        <translation>KelpA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="138"/>
        <source>KelpA的设备介绍</source>
        <translation>About the KelpA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="139"/>
        <source>KelpB</source>
        <translation>KelpB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="140"/>
        <source>KelpB的设备介绍</source>
        <translation>About the KelpB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="141"/>
        <source>CorvaU</source>
        <translation>CorvaU</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="142"/>
        <source>CorvaU的设备介绍</source>
        <translation>About the CorvaU</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="143"/>
        <source>CorvaL</source>
        <translation>CorvaL</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="144"/>
        <source>CorvaL的设备介绍</source>
        <translation>About the CorvaL</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="145"/>
        <source>CorvaM</source>
        <translation>CorvaM</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="146"/>
        <source>CorvaM的设备介绍</source>
        <translation>About the CorvaM</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="148"/>
        <source>CorvaP/CorvaN</source>
        <translation>CorvaP/CorvaN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="149"/>
        <source>CorvaP/CorvaN的设备介绍</source>
        <translation>About the CorvaP/CorvaN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="150"/>
        <source>Velora HD</source>
        <translation>Velora HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="151"/>
        <source>Velora HD的设备介绍</source>
        <translation>About the Velora HD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="152"/>
        <source>TarnA</source>
        <translation>TarnA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="153"/>
        <source>TarnA的设备介绍</source>
        <translation>About the TarnA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="154"/>
        <source>TarnB</source>
        <translation>TarnB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="155"/>
        <source>TarnB的设备介绍</source>
        <translation>About the TarnB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="156"/>
        <source>TarnC</source>
        <translation>TarnC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="157"/>
        <source>TarnC的设备介绍</source>
        <translation>About the TarnC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="158"/>
        <source>PrylA</source>
        <translation>PrylA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="159"/>
        <source>PrylA的设备介绍</source>
        <translation>About the PrylA</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="160"/>
        <source>PrylB</source>
        <translation>PrylB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="161"/>
        <source>PrylB的设备介绍</source>
        <translation>About the PrylB</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="162"/>
        <source>PrylD</source>
        <translation>PrylD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="163"/>
        <source>PrylD的设备介绍</source>
        <translation>About the PrylD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="164"/>
        <source>PrylE</source>
        <translation>PrylE</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="165"/>
        <source>PrylE的设备介绍</source>
        <translation>About the PrylE</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="166"/>
        <source>PrylF</source>
        <translation>PrylF</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="167"/>
        <source>PrylF的设备介绍</source>
        <translation>About the PrylF</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="168"/>
        <source>KelpC</source>
        <translation>KelpC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="169"/>
        <source>KelpC的设备介绍</source>
        <translation>About the KelpC</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="170"/>
        <source>KelpD</source>
        <translation>KelpD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="171"/>
        <source>KelpD的设备介绍</source>
        <translation>About the KelpD</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="172"/>
        <source>CorvaP PRO</source>
        <translation>CorvaP PRO</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="173"/>
        <source>CorvaP PRO的设备介绍</source>
        <translation>About the CorvaP PRO</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="174"/>
        <source>CorvaP QUEN</source>
        <translation>CorvaP QUEN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="175"/>
        <source>CorvaP QUEN的设备介绍</source>
        <translation>About the CorvaP QUEN</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="176"/>
        <source>CorvaT</source>
        <translation>CorvaT</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="177"/>
        <source>CorvaT的设备介绍</source>
        <translation>About the CorvaT</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="178"/>
        <source>CorvaW</source>
        <translation>CorvaW</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewPreviewWidget.cpp" line="179"/>
        <source>CorvaW的设备介绍</source>
        <translation>About the CorvaW</translation>
    </message>
</context>
<context>
    <name>krelay::BrowseViewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="41"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="44"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="74"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="75"/>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="43"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="45"/>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="95"/>
        <source>概览</source>
        <translation>Overview</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/BrowseViewWidget/BrowseViewWidget.cpp" line="82"/>
        <source>输出</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>krelay::ConfigurationSettingDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="38"/>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="39"/>
        <source>4x1</source>
        <translation>4x1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="40"/>
        <source>1x4</source>
        <translation>1x4</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="41"/>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="42"/>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="43"/>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="44"/>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="194"/>
        <source>排布设置</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="195"/>
        <source>排布方式</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="196"/>
        <source>源</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="197"/>
        <source>拼接宽度</source>
        <translation>Part width</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="198"/>
        <source>拼接高度</source>
        <translation>Part height</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="199"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/ConfigurationSettingDialog.cpp" line="200"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>krelay::CustomWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="80"/>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="81"/>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="82"/>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="83"/>
        <source>子输入</source>
        <translation>Sub-input</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/CustomWidget.cpp" line="84"/>
        <source>更多</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>krelay::DeviceDataAdapterForKrelay</name>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="266"/>
        <source>服务未连接</source>
        <translation>The service is not connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="275"/>
        <source>注册服务失败</source>
        <translation>Registering with the service failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="304"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="308"/>
        <source>未找到设备</source>
        <translation>No device was found</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="328"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>krelay::DrawerItemKrelay</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="37"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="44"/>
        <source>数量</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>krelay::IKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="50"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="51"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="52"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="92"/>
        <source>当前版本不支持此操作</source>
        <translation>This version does not support the operation</translation>
    </message>
</context>
<context>
    <name>krelay::InitSystemCfgFile</name>
    <message>
        <location filename="../InitSystemCfgFile.cpp" line="153"/>
        <source>语言设置保存失败：%1</source>
        <translation>The language setting could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>krelay::InputMoreWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="18"/>
        <source>水平前肩</source>
        <translation>H front porch</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="18"/>
        <source>水平消隐</source>
        <translation>H blanking</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="19"/>
        <source>水平同步</source>
        <translation>H sync</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="19"/>
        <source>垂直前肩</source>
        <translation>V front porch</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="20"/>
        <source>垂直消隐</source>
        <translation>V blanking</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="20"/>
        <source>垂直同步</source>
        <translation>V sync</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="79"/>
        <source>水平极性</source>
        <translation>H polarity</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/InputMoreWidget.cpp" line="80"/>
        <source>垂直极性</source>
        <translation>V polarity</translation>
    </message>
</context>
<context>
    <name>krelay::KRelayMainWindow</name>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="68"/>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="69"/>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="70"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="71"/>
        <source>向下还原</source>
        <translation>Restore down</translation>
    </message>
    <message>
        <location filename="../KRelayMainWindow.cpp" line="96"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>krelay::MainBrowseWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="464"/>
        <source>当前程序版本不匹配，请升级至</source>
        <translation>The device&apos;s program does not match; please upgrade to </translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="467"/>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/MainBrowseWidget.cpp" line="487"/>
        <source>V%1或以上版本。</source>
        <translation>V%1 or later.</translation>
    </message>
</context>
<context>
    <name>krelay::MainStatusBar</name>
    <message>
        <location filename="../shell/MainStatusBar.cpp" line="36"/>
        <source>设备未就绪</source>
        <translation>Device not ready</translation>
    </message>
</context>
<context>
    <name>krelay::MainToolBar</name>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="35"/>
        <source>此功能尚未提供。</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="55"/>
        <source>重连设备</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="57"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="59"/>
        <source>返回出厂</source>
        <translation>Factory</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="61"/>
        <source>设备固化</source>
        <translation>Solidify</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="63"/>
        <source>固件升级</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="65"/>
        <source>自测试</source>
        <translation>Self test</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="67"/>
        <source>监控阈值</source>
        <translation>Thresholds</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="69"/>
        <source>镜像翻转</source>
        <translation>Mirror/flip</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="72"/>
        <source>Fn键配置</source>
        <translation>Fn key</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="75"/>
        <source>输入源备份</source>
        <translation>Input backup</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="117"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="119"/>
        <source>备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="121"/>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../shell/MainToolBar.cpp" line="179"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>krelay::MainWindow</name>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="376"/>
        <source>参数文件不存在。</source>
        <translation>The parameter file does not exist.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="378"/>
        <source>参数文件是一个链接，已拒绝。</source>
        <translation>The parameter file is a link and was refused.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="380"/>
        <source>参数文件过大，已拒绝。</source>
        <translation>The parameter file is too large and was refused.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="384"/>
        <source>参数文件格式错误，已拒绝。</source>
        <translation>The parameter file is malformed and was refused.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="386"/>
        <source>参数文件无法写入。</source>
        <translation>The parameter file cannot be written.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="388"/>
        <source>未选择设备。</source>
        <translation>No device is selected.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayParamFile.cpp" line="390"/>
        <source>参数文件无法读取，未改动。</source>
        <translation>The parameter file cannot be read; it was left as it is.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="10"/>
        <source>设置颜色</source>
        <translation>Set colour</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="11"/>
        <source>设置通讯参数</source>
        <translation>Set communication parameters</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="12"/>
        <source>切换主通道源</source>
        <translation>Switch the main channel source</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="13"/>
        <source>切换副通道源</source>
        <translation>Switch the second channel source</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="14"/>
        <source>设置显示模式</source>
        <translation>Set display mode</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="15"/>
        <source>加载模板</source>
        <translation>Load template</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="16"/>
        <source>保存模板</source>
        <translation>Save template</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="17"/>
        <source>删除模板</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="18"/>
        <source>设置监控阈值</source>
        <translation>Set monitoring thresholds</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="19"/>
        <source>设置Fn1按键指向的功能</source>
        <translation>Set the function of the Fn1 key</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="20"/>
        <source>设置备份源</source>
        <translation>Set backup source</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="21"/>
        <source>设置ADC校准</source>
        <translation>Set ADC calibration</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="22"/>
        <source>设置VGA自动调整</source>
        <translation>Set VGA auto adjustment</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="23"/>
        <source>设置去隔行</source>
        <translation>Set de-interlacing</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="24"/>
        <source>设置智能灰阶</source>
        <translation>Set smart grey</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="25"/>
        <source>设置3D降噪</source>
        <translation>Set 3D noise reduction</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="26"/>
        <source>设置3D模式</source>
        <translation>Set 3D mode</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="27"/>
        <source>3D设置</source>
        <translation>3D settings</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="28"/>
        <source>设置特效切换</source>
        <translation>Set switch effect</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="29"/>
        <source>硬件锁屏</source>
        <translation>Hardware screen lock</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="30"/>
        <source>设置零帧延迟</source>
        <translation>Set zero frame delay</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="31"/>
        <source>设置拼接参数</source>
        <translation>Set splicing parameters</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="32"/>
        <source>设置主画面参数</source>
        <translation>Set main picture parameters</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="33"/>
        <source>设置主画面参数到其它</source>
        <translation>Apply main picture parameters to the others</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="34"/>
        <source>设置副画面参数</source>
        <translation>Set second picture parameters</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="35"/>
        <source>设置排布方式</source>
        <translation>Set arrangement</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="36"/>
        <source>设置位深</source>
        <translation>Set bit depth</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="37"/>
        <source>设置视频源的类型</source>
        <translation>Set video source type</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="38"/>
        <source>设置EDID</source>
        <translation>Set EDID</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="39"/>
        <source>切换EDID</source>
        <translation>Switch EDID</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="40"/>
        <source>调节音量</source>
        <translation>Adjust volume</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="41"/>
        <source>启用或者禁用音频</source>
        <translation>Enable or disable audio</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="42"/>
        <source>设置音频模式</source>
        <translation>Set audio mode</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="43"/>
        <source>同步视频源</source>
        <translation>Synchronise video source</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="44"/>
        <source>设置PIP布局</source>
        <translation>Set PIP layout</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="45"/>
        <source>设置3D</source>
        <translation>Set 3D</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="46"/>
        <location filename="../shell/KRelayResultText.cpp" line="47"/>
        <source>设置自测试画面</source>
        <translation>Set self-test picture</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="48"/>
        <source>刷新设备</source>
        <translation>Refresh device</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="49"/>
        <source>恢复出厂</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="50"/>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="51"/>
        <source>重连设备</source>
        <translation>Reconnect devices</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="52"/>
        <source>参数固化</source>
        <translation>Solidify parameters</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="53"/>
        <source>主副画面交换</source>
        <translation>Swap main and second picture</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="54"/>
        <source>设置播放操作</source>
        <translation>Set playback</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="55"/>
        <source>设置开关声音操作</source>
        <translation>Switch sound on or off</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="56"/>
        <source>设置U盘播放音量大小</source>
        <translation>Set USB playback volume</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="57"/>
        <source>设置循环方式</source>
        <translation>Set loop mode</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="58"/>
        <source>设置U盘接口选择</source>
        <translation>Select USB port</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="59"/>
        <source>设备重命名</source>
        <translation>Rename device</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="60"/>
        <source>设置镜像翻转</source>
        <translation>Set mirror and flip</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="61"/>
        <source>设置一键备份</source>
        <translation>One-key backup</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="62"/>
        <source>还原系统配置</source>
        <translation>Restore system configuration</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="64"/>
        <source>正在设置颜色，请稍候。</source>
        <translation>Set colour in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="65"/>
        <source>正在设置通讯参数，请稍候。</source>
        <translation>Set communication parameters in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="66"/>
        <source>正在切换主通道源，请稍候。</source>
        <translation>Switch the main channel source in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="67"/>
        <source>正在切换副通道源，请稍候。</source>
        <translation>Switch the second channel source in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="68"/>
        <source>正在设置显示模式，请稍候。</source>
        <translation>Set display mode in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="69"/>
        <source>正在加载模板，请稍候。</source>
        <translation>Load template in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="70"/>
        <source>正在保存模板，请稍候。</source>
        <translation>Save template in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="71"/>
        <source>正在删除模板，请稍候。</source>
        <translation>Delete template in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="72"/>
        <source>正在设置监控阈值，请稍候。</source>
        <translation>Set monitoring thresholds in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="73"/>
        <source>正在设置Fn1按键指向的功能，请稍候。</source>
        <translation>Set the function of the Fn1 key in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="74"/>
        <source>正在设置备份源，请稍候。</source>
        <translation>Set backup source in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="75"/>
        <source>正在设置ADC校准，请稍候。</source>
        <translation>Set ADC calibration in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="76"/>
        <source>正在设置VGA自动调整，请稍候。</source>
        <translation>Set VGA auto adjustment in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="77"/>
        <source>正在设置去隔行，请稍候。</source>
        <translation>Set de-interlacing in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="78"/>
        <source>正在设置智能灰阶，请稍候。</source>
        <translation>Set smart grey in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="79"/>
        <source>正在设置3D降噪，请稍候。</source>
        <translation>Set 3D noise reduction in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="80"/>
        <source>正在设置3D模式，请稍候。</source>
        <translation>Set 3D mode in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="81"/>
        <source>正在3D设置，请稍候。</source>
        <translation>3D settings in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="82"/>
        <source>正在设置特效切换，请稍候。</source>
        <translation>Set switch effect in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="83"/>
        <source>正在硬件锁屏，请稍候。</source>
        <translation>Hardware screen lock in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="84"/>
        <source>正在设置零帧延迟，请稍候。</source>
        <translation>Set zero frame delay in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="85"/>
        <source>正在设置拼接参数，请稍候。</source>
        <translation>Set splicing parameters in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="86"/>
        <source>正在设置主画面参数，请稍候。</source>
        <translation>Set main picture parameters in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="87"/>
        <source>正在设置主画面参数到其它，请稍候。</source>
        <translation>Apply main picture parameters to the others in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="88"/>
        <source>正在设置副画面参数，请稍候。</source>
        <translation>Set second picture parameters in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="89"/>
        <source>正在设置排布方式，请稍候。</source>
        <translation>Set arrangement in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="90"/>
        <source>正在设置位深，请稍候。</source>
        <translation>Set bit depth in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="91"/>
        <source>正在设置视频源的类型，请稍候。</source>
        <translation>Set video source type in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="92"/>
        <source>正在设置EDID，请稍候。</source>
        <translation>Set EDID in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="93"/>
        <source>正在切换EDID，请稍候。</source>
        <translation>Switch EDID in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="94"/>
        <source>正在调节音量，请稍候。</source>
        <translation>Adjust volume in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="95"/>
        <source>正在启用或者禁用音频，请稍候。</source>
        <translation>Enable or disable audio in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="96"/>
        <source>正在设置音频模式，请稍候。</source>
        <translation>Set audio mode in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="97"/>
        <source>正在同步视频源，请稍候。</source>
        <translation>Synchronise video source in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="98"/>
        <source>正在设置PIP布局，请稍候。</source>
        <translation>Set PIP layout in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="99"/>
        <source>正在设置3D，请稍候。</source>
        <translation>Set 3D in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="100"/>
        <location filename="../shell/KRelayResultText.cpp" line="101"/>
        <source>正在设置自测试画面，请稍候。</source>
        <translation>Set self-test picture in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="102"/>
        <source>正在刷新设备，请稍候。</source>
        <translation>Refresh device in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="103"/>
        <source>正在恢复出厂，请稍候。</source>
        <translation>Factory reset in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="104"/>
        <source>正在升级，请稍候。</source>
        <translation>Upgrade in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="105"/>
        <source>正在重连设备，请稍候。</source>
        <translation>Reconnect devices in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="106"/>
        <source>正在参数固化，请稍候。</source>
        <translation>Solidify parameters in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="107"/>
        <source>正在主副画面交换，请稍候。</source>
        <translation>Swap main and second picture in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="108"/>
        <source>正在设置播放操作，请稍候。</source>
        <translation>Set playback in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="109"/>
        <source>正在设置开关声音操作，请稍候。</source>
        <translation>Switch sound on or off in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="110"/>
        <source>正在设置U盘播放音量大小，请稍候。</source>
        <translation>Set USB playback volume in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="111"/>
        <source>正在设置循环方式，请稍候。</source>
        <translation>Set loop mode in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="112"/>
        <source>正在设置U盘接口选择，请稍候。</source>
        <translation>Select USB port in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="113"/>
        <source>正在设备重命名，请稍候。</source>
        <translation>Rename device in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="114"/>
        <source>正在设置镜像翻转，请稍候。</source>
        <translation>Set mirror and flip in progress, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="142"/>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="144"/>
        <source>成功</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="153"/>
        <source>正在</source>
        <translation>In progress: </translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="158"/>
        <source>当前设备：</source>
        <translation>Current device: </translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="176"/>
        <location filename="../shell/KRelayResultText.cpp" line="195"/>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="178"/>
        <source>，请稍候。</source>
        <translation>, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="191"/>
        <source>正在升级设备：</source>
        <translation>Upgrading device:</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="193"/>
        <source>正在升级</source>
        <translation>Upgrading</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="196"/>
        <source>当前更新进度：</source>
        <translation>progress:</translation>
    </message>
    <message>
        <location filename="../shell/KRelayResultText.cpp" line="205"/>
        <source>参数正在固化到硬件，请稍候。</source>
        <translation>Solidifying the parameters in the hardware, please wait.</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="208"/>
        <location filename="../shell/MainWindow.cpp" line="652"/>
        <source>k-relay</source>
        <translation>K-Relay</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="376"/>
        <location filename="../Widgets/MainBrowseWidget/properties/KRelayPanelSupport.cpp" line="110"/>
        <source>设备未连接或正忙</source>
        <translation>The device is not connected or is busy</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <location filename="../shell/MainWindow.cpp" line="529"/>
        <location filename="../shell/MainWindow.cpp" line="548"/>
        <location filename="../shell/MainWindow.cpp" line="549"/>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="105"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <source>确定返回出厂设置吗？</source>
        <translation>Restore the factory settings?</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <location filename="../shell/MainWindow.cpp" line="529"/>
        <location filename="../shell/MainWindow.cpp" line="549"/>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="105"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="416"/>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="105"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="855"/>
        <source>文件保存成功</source>
        <translation>File saved</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="856"/>
        <source>文件保存失败</source>
        <translation>Saving the file failed</translation>
    </message>
    <message>
        <location filename="../shell/MainWindow.cpp" line="723"/>
        <source>参数文件未载入</source>
        <translation>The parameter file was not loaded</translation>
    </message>
    <message>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="102"/>
        <source>是否确认备份</source>
        <translation>Back up the system configuration of </translation>
    </message>
    <message>
        <location filename="../shell/MainWindowToolDialogs.cpp" line="104"/>
        <source>的系统配置？</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>krelay::MirrorAllPort</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="73"/>
        <source>不翻转</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="74"/>
        <source>左右翻转</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="75"/>
        <source>上下翻转</source>
        <translation>Top-bottom</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="97"/>
        <source>镜像翻转设置</source>
        <translation>Mirror and flip</translation>
    </message>
</context>
<context>
    <name>krelay::MirrorCustomPort</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="153"/>
        <source>不翻转</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="153"/>
        <source>左右翻转</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="153"/>
        <source>上下翻转</source>
        <translation>Top-bottom</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="209"/>
        <source>网口</source>
        <translation>Port </translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseMirrorFlipWidget.cpp" line="209"/>
        <source>设置</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>krelay::OutPutCustomWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutCustomWidget.cpp" line="96"/>
        <source>截取</source>
        <translation>Crop</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutCustomWidget.cpp" line="97"/>
        <source>输出大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutCustomWidget.cpp" line="98"/>
        <source>输出位置</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>krelay::OutPutMainScreenWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="73"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="73"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="139"/>
        <source>主画面</source>
        <translation>Main picture</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="140"/>
        <source>禁用缩放</source>
        <translation>Scaling off</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="141"/>
        <source>自定义缩放</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="142"/>
        <source>自动全屏缩放</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="143"/>
        <source>画面偏移</source>
        <translation>Picture offset</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="144"/>
        <source>输出大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="145"/>
        <source>输出位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="146"/>
        <source>应用至所有源</source>
        <translation>Apply to all sources</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="147"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutMainScreenWidget.cpp" line="181"/>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>krelay::OutPutSecondScreenWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="150"/>
        <source>截取</source>
        <translation>Crop</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="151"/>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="152"/>
        <source>位置</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="153"/>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/OutPutSecondScreenWidget.cpp" line="154"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>krelay::PreinstallWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PreinstallWidget.cpp" line="57"/>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PreinstallWidget.cpp" line="58"/>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
</context>
<context>
    <name>krelay::PropertyPriviewProtocolVersion</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="61"/>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="86"/>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/PropertyPriviewProtocolVersion.cpp" line="87"/>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>krelay::RestoreDialog</name>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="55"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="103"/>
        <source>还原失败！</source>
        <translation>Restore failed!</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="112"/>
        <source>硬件正在写入发送卡数据，请稍候。</source>
        <translation>The hardware is writing the sending-card data, please wait.</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/BrowseRestoreWidget.cpp" line="122"/>
        <source>还原完成</source>
        <translation>Restore complete</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="465"/>
        <source>正在还原系统配置，请稍候</source>
        <translation>Restoring the system configuration, please wait</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="467"/>
        <source>正在还原接收卡配置，请稍候</source>
        <translation>Restoring the receiving-card configuration, please wait</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="469"/>
        <source>正在还原发送卡配置，请稍候</source>
        <translation>Restoring the sending-card configuration, please wait</translation>
    </message>
</context>
<context>
    <name>krelay::SendCardAccessOperation</name>
    <message>
        <location filename="../devicemodel/SendCardAccessOperation.cpp" line="157"/>
        <source>参数无效</source>
        <translation>Invalid parameters</translation>
    </message>
</context>
<context>
    <name>krelay::SendCardAccessorEDID</name>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="158"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="159"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="160"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="211"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="235"/>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Invalid parameters while reading the EDID: the number of source links is unknown</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="225"/>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Reading the EDID: the source type is not known</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="275"/>
        <source>读取位深时数据解析错误</source>
        <translation>Reading the splice data: the reply could not be parsed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="320"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="585"/>
        <source>设置当前要操作的源失败</source>
        <translation>Selecting the source to work on failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="348"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="369"/>
        <source>读取EDID错误</source>
        <translation>Reading the EDID failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="405"/>
        <source>数据解析错误</source>
        <translation>The reply could not be parsed</translation>
    </message>
</context>
<context>
    <name>krelay::SendCardforKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="250"/>
        <source>服务退出</source>
        <translation>The service exited</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="277"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="292"/>
        <source>固件升级不可用</source>
        <translation>Firmware upgrade is not available</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="313"/>
        <source>固件升级失败</source>
        <translation>The firmware upgrade failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="76"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="1017"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="157"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="689"/>
        <source>不支持</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="144"/>
        <source>接收卡不存在</source>
        <translation>No receiving card is connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="148"/>
        <source>硬件备份过程出错</source>
        <translation>The hardware backup failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="153"/>
        <source>硬件备份超时</source>
        <translation>The hardware backup did not finish in time</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="172"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="215"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="239"/>
        <source>文件校验出错</source>
        <translation>The file check failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="207"/>
        <source>发送卡校验值错误</source>
        <translation>Wrong sending-card check value</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="211"/>
        <source>接收卡校验值错误</source>
        <translation>Wrong receiving-card check value</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="220"/>
        <source>备份文件保存失败</source>
        <translation>Failed to save the backup file</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorBackup.cpp" line="307"/>
        <source>校验</source>
        <translation>Check failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorEdidApply.cpp" line="109"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorEdidApply.cpp" line="148"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorEdidApply.cpp" line="153"/>
        <source>读取EDID错误</source>
        <translation>Reading the EDID failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="169"/>
        <source>设备未连接</source>
        <translation>The device is not connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="189"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="287"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="303"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="342"/>
        <source>程序版本不匹配</source>
        <translation>The program version does not match</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="222"/>
        <source>读取硬件版本标志失败</source>
        <translation>Failed to read the hardware version flag</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="276"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="331"/>
        <source>协议版本解析失败</source>
        <translation>Failed to read the protocol version</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="281"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="336"/>
        <source>协议版本读取错误</source>
        <translation>The protocol version reply is invalid</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="362"/>
        <source>程序列表为空</source>
        <translation>The program list is empty</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="377"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="395"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="400"/>
        <source>读取程序版本和备注失败</source>
        <translation>The program version and remark reply is invalid</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="389"/>
        <source>解析程序版本和备注失败</source>
        <translation>Failed to read the program version and remark</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="432"/>
        <source>读取颜色参数失败</source>
        <translation>Failed to read the colour parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="460"/>
        <source>读取DVI信号失败</source>
        <translation>Failed to read the DVI signal</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="481"/>
        <source>当前DVI解析错误！</source>
        <translation>Failed to read the current DVI input!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="491"/>
        <source>当前DVI获取失败！</source>
        <translation>The current DVI input reply is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="556"/>
        <source>解析Pryl设备参数失败</source>
        <translation>Failed to read the device parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="562"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="566"/>
        <source>读取Pryl设备参数失败</source>
        <translation>The device parameter reply is invalid</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="713"/>
        <source>1-4网口主从状态解析错误！</source>
        <translation>Failed to read the master/slave state of ports 1-4!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="714"/>
        <source>1-4网口主从状态获取错误！</source>
        <translation>The master/slave state of ports 1-4 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="715"/>
        <source>1-4网口连接状态解析错误！</source>
        <translation>Failed to read the link state of ports 1-4!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="716"/>
        <source>1-4网口连接状态获取错误！</source>
        <translation>The link state of ports 1-4 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="718"/>
        <source>5-8网口主从状态解析错误！</source>
        <translation>Failed to read the master/slave state of ports 5-8!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="719"/>
        <source>5-8网口主从状态获取错误！</source>
        <translation>The master/slave state of ports 5-8 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="720"/>
        <source>5-8网口连接状态解析错误！</source>
        <translation>Failed to read the link state of ports 5-8!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="721"/>
        <source>5-8网口连接状态获取错误！</source>
        <translation>The link state of ports 5-8 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="723"/>
        <source>9-16网口主从状态解析错误！</source>
        <translation>Failed to read the master/slave state of ports 9-16!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="724"/>
        <source>9-16网口主从状态获取错误！</source>
        <translation>The master/slave state of ports 9-16 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="725"/>
        <source>9-16网口连接状态解析错误！</source>
        <translation>Failed to read the link state of ports 9-16!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="726"/>
        <source>9-16网口状态获取错误！</source>
        <translation>The state of ports 9-16 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="737"/>
        <source>1-4网口冗余解析错误！</source>
        <translation>Failed to read the redundancy of ports 1-4!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="738"/>
        <source>1-4网口冗余获取错误！</source>
        <translation>The redundancy of ports 1-4 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="739"/>
        <source>5-8网口冗余解析错误！</source>
        <translation>Failed to read the redundancy of ports 5-8!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="740"/>
        <source>5-8网口冗余获取错误！</source>
        <translation>The redundancy of ports 5-8 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="741"/>
        <source>9-16网口冗余解析错误！</source>
        <translation>Failed to read the redundancy of ports 9-16!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="742"/>
        <source>9-16网口冗余获取错误！</source>
        <translation>The redundancy of ports 9-16 is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="756"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="952"/>
        <source>网口个数错误</source>
        <translation>Wrong number of network ports</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="867"/>
        <source>获取热备解析错误！</source>
        <translation>Failed to read the input hot backup!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="875"/>
        <source>获取热备获取错误！</source>
        <translation>The input hot backup reply is invalid!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="921"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="938"/>
        <source>读取3D参数失败</source>
        <translation>Failed to read the 3D parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorRefresh.cpp" line="1017"/>
        <source>热备设置失败</source>
        <translation>Failed to set the input hot backup</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorSideReads.cpp" line="118"/>
        <source>音频模式解析错误！</source>
        <translation>The audio mode reply could not be parsed!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorSideReads.cpp" line="123"/>
        <source>音频模式获取错误！</source>
        <translation>Reading the audio mode failed!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="331"/>
        <source>显示控制模式无效</source>
        <translation>Invalid display control mode</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="340"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="796"/>
        <source>当前设备不支持音频的开启/关闭</source>
        <translation>The current device does not support switching audio on or off</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="382"/>
        <source>设置温度阈值失败</source>
        <translation>Failed to set the temperature threshold</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="384"/>
        <source>设置电压阈值失败</source>
        <translation>Failed to set the voltage threshold</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="396"/>
        <source>设置1-3网口镜像翻转失败</source>
        <translation>Failed to set the mirror/flip of ports 1-3</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="398"/>
        <source>设置4-6网口镜像翻转失败</source>
        <translation>Failed to set the mirror/flip of ports 4-6</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="405"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="421"/>
        <source>自测试参数无效</source>
        <translation>Invalid self-test parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="434"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="442"/>
        <source>设置拼接所有参数失败</source>
        <translation>Failed to set the splicing parameters</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="468"/>
        <source>副画面参数无效！</source>
        <translation>Invalid sub-picture parameters!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="487"/>
        <source>设置副画面窗体区域失败</source>
        <translation>Failed to set the sub-picture window area</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="489"/>
        <source>设置副画面截取区域失败！</source>
        <translation>Failed to set the sub-picture crop area!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="491"/>
        <source>设置副画面截取开关失败！</source>
        <translation>Failed to set the sub-picture crop switch!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="493"/>
        <source>设置副画面功能开关失败！</source>
        <translation>Failed to set the sub-picture switch!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="499"/>
        <source>设置屏幕截取区域失败！</source>
        <translation>Failed to set the screen crop area!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="501"/>
        <source>设置窗体区域失败</source>
        <translation>Failed to set the window area</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="503"/>
        <source>设置缩放模式失败!</source>
        <translation>Failed to set the scaling mode!</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="530"/>
        <source>解析加载模板状态失败</source>
        <translation>Failed to read the preset load state</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="535"/>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="551"/>
        <source>读取加载模板状态失败</source>
        <translation>The preset did not report that it finished loading</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="546"/>
        <source>失败，设备拒绝了此模板操作</source>
        <translation> failed: the device refused this preset operation</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="587"/>
        <source>设备名称无效</source>
        <translation>Invalid device name</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="593"/>
        <source>设备名称过长</source>
        <translation>The device name is too long (at most 32 characters)</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="671"/>
        <source>服务正在处理其他请求</source>
        <translation>The service is busy with another request</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessorWrites.cpp" line="712"/>
        <source>当前版本不支持此操作</source>
        <translation>This version does not support the operation</translation>
    </message>
</context>
<context>
    <name>krelay::SpliceShowWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="28"/>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="33"/>
        <source>水平总点数</source>
        <translation>Horizontal total</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="29"/>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="34"/>
        <source>垂直总点数</source>
        <translation>Vertical total</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="30"/>
        <source>拼接行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="31"/>
        <source>拼接列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="32"/>
        <source>带载区域位置</source>
        <translation>Area number</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="35"/>
        <source>带载宽度</source>
        <translation>Load width</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="36"/>
        <source>带载高度</source>
        <translation>Load height</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="37"/>
        <source>起始X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="38"/>
        <source>起始Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="114"/>
        <source>等分</source>
        <translation>Equal</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="115"/>
        <source>不等分</source>
        <translation>Unequal</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/properties/SpliceShowWidget.cpp" line="118"/>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>krelay::addDeviceDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="66"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="145"/>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="100"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="146"/>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="100"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="147"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="100"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="148"/>
        <source>个数</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="116"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="149"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="224"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="121"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="150"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="224"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="224"/>
        <source>无选中项！</source>
        <translation>Nothing is selected!</translation>
    </message>
</context>
<context>
    <name>krelay::helpAbout</name>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="71"/>
        <source>K-Relay</source>
        <translation>K-Relay</translation>
    </message>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="79"/>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <location filename="../dialogs/helpAbout.cpp" line="108"/>
        <source>Copyright © Tessmate. All rights reserved.</source>
        <translation>Copyright © Tessmate. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>krelay::loadProgramAcc</name>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="133"/>
        <source>当前更新进度：</source>
        <translation>progress:</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="135"/>
        <source>正在升级</source>
        <translation>Updating</translation>
    </message>
    <message>
        <location filename="../Widgets/ToolDialogs/ToolDialogRules.cpp" line="137"/>
        <source>正在升级设备：</source>
        <translation>Updating device</translation>
    </message>
</context>
</TS>

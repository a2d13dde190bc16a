<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdapterSettingThread</name>
    <message>
        <location filename="../devicemodel/AdapterSettingThread.cpp" line="177"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>BrowseDeviceWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="34"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="104"/>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="44"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="106"/>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="81"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/BrowseDeviceWidget.cpp" line="107"/>
        <source>发现新设备</source>
        <translation>New device found</translation>
    </message>
</context>
<context>
    <name>BrowseInfoPreviewWidget</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="118"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="310"/>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="141"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="312"/>
        <source>网口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="169"/>
        <location filename="../Widgets/MainBrowseWidget/infopanel/BrowseInfoPreviewWidget.cpp" line="314"/>
        <source>光纤口</source>
        <translation>Fibre</translation>
    </message>
</context>
<context>
    <name>DeviceDataAdapterForKrelay</name>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="236"/>
        <source>服务未连接</source>
        <translation>The service is not connected</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="242"/>
        <source>注册服务失败</source>
        <translation>Registering with the service failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="271"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="275"/>
        <source>未找到设备</source>
        <translation>No device was found</translation>
    </message>
    <message>
        <location filename="../devicemodel/DeviceDataAdapterForKrelay.cpp" line="295"/>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
</context>
<context>
    <name>DrawerItemKrelay</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="28"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/DrawerItemKrelay.cpp" line="35"/>
        <source>数量</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>IKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="47"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="48"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="49"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/IKrelayAccessor.cpp" line="89"/>
        <source>当前版本不支持此操作</source>
        <translation>This version does not support the operation</translation>
    </message>
</context>
<context>
    <name>SendCardAccessOperation</name>
    <message>
        <location filename="../devicemodel/SendCardAccessOperation.cpp" line="154"/>
        <source>参数无效</source>
        <translation>Invalid parameters</translation>
    </message>
</context>
<context>
    <name>SendCardAccessorEDID</name>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="155"/>
        <source>回读主画面参数失败</source>
        <translation>Reading back the main picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="156"/>
        <source>回读所有参数失败</source>
        <translation>Reading back all parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="157"/>
        <source>回读副画面参数失败</source>
        <translation>Reading back the second picture parameters failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="208"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="232"/>
        <source>读取EDID时参数无效,无法获取源预定数目</source>
        <translation>Invalid parameters while reading the EDID: the number of source links is unknown</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="222"/>
        <source>读取EDID时无法得到正确的源类型</source>
        <translation>Reading the EDID: the source type is not known</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="272"/>
        <source>读取位深时数据解析错误</source>
        <translation>Reading the splice data: the reply could not be parsed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="317"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="558"/>
        <source>设置当前要操作的源失败</source>
        <translation>Selecting the source to work on failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="345"/>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="361"/>
        <source>读取EDID错误</source>
        <translation>Reading the EDID failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardAccessorEDID.cpp" line="397"/>
        <source>数据解析错误</source>
        <translation>The reply could not be parsed</translation>
    </message>
</context>
<context>
    <name>SendCardforKrelayAccessor</name>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="238"/>
        <source>服务退出</source>
        <translation>The service exited</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="261"/>
        <source>连接控制器失败</source>
        <translation>Connecting the controllers failed</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="270"/>
        <source>固件升级不可用</source>
        <translation>Firmware upgrade is not available</translation>
    </message>
    <message>
        <location filename="../devicemodel/SendCardforKrelayAccessor.cpp" line="286"/>
        <source>固件升级失败</source>
        <translation>The firmware upgrade failed</translation>
    </message>
</context>
<context>
    <name>addDeviceDialog</name>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="64"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="143"/>
        <source>添加设备</source>
        <translation>Add device</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="98"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="144"/>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="98"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="145"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="98"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="146"/>
        <source>个数</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="114"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="147"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="222"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="119"/>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="148"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="222"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../Widgets/MainBrowseWidget/devicelist/addDeviceDialog.cpp" line="222"/>
        <source>无选中项！</source>
        <translation>Nothing is selected!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AddBatchItemDialog</name>
    <message>
        <source>批次名称</source>
        <translation>Batch Name</translation>
    </message>
    <message>
        <source>批次名称：</source>
        <translation>Batch name:</translation>
    </message>
</context>
<context>
    <name>AddCabinetForm</name>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>参数错误！</source>
        <translation>Invalid parameters!</translation>
    </message>
    <message>
        <source>文件错误！</source>
        <translation>Invalid file!</translation>
    </message>
    <message>
        <source>该制造商下已有同名箱体！</source>
        <translation>This manufacturer already has a cabinet of that name!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请添加箱体!</source>
        <translation>Please add cabinets!</translation>
    </message>
</context>
<context>
    <name>AddCabinetImportForm</name>
    <message>
        <source>制造商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>箱体名称</source>
        <translation>Cabinet name</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Cabinet file</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>箱体配置文件</source>
        <translation>Cabinet configuration file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请选择制造商!</source>
        <translation>Please choose a manufacturer!</translation>
    </message>
    <message>
        <source>制造商名称只能为数字、字母、下划线、空格!</source>
        <translation>The manufacturer name may only contain digits, letters, underscores and spaces!</translation>
    </message>
    <message>
        <source>箱体名称不能为空!</source>
        <translation>The cabinet name must not be empty!</translation>
    </message>
    <message>
        <source>箱体名称只能为数字、字母、下划线、空格!</source>
        <translation>The cabinet name may only contain digits, letters, underscores and spaces!</translation>
    </message>
    <message>
        <source>箱体文件不能为空!</source>
        <translation>The cabinet file must not be empty!</translation>
    </message>
    <message>
        <source>箱体文件不存在!</source>
        <translation>The cabinet file does not exist!</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>AddCabinetsDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Add in batch</translation>
    </message>
    <message>
        <source>1.箱体选择</source>
        <translation>1. Cabinet type</translation>
    </message>
    <message>
        <source>2.屏体大小</source>
        <translation>2. Screen size</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AddColourGamutCustomDialog</name>
    <message>
        <source>保存当前色域信息</source>
        <translation>Save current gamut</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>当前色域信息名称</source>
        <translation>Gamut name</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>色域信息名称不能为空！</source>
        <translation>The gamut name must not be empty!</translation>
    </message>
    <message>
        <source>已存在相同的色域名称，请重新定义！</source>
        <translation>A gamut with this name exists already; please choose another!</translation>
    </message>
</context>
<context>
    <name>AddHotBackUpInfo</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Master card no.</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Master port no.</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Backup card no.</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Backup port no.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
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
        <translation>Add devices</translation>
    </message>
    <message>
        <source>可选设备</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>已选设备</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>级联个数</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Please enter digits only!</translation>
    </message>
    <message>
        <source>设备级联个数不能超过20!</source>
        <translation>No more than 20 devices can be cascaded!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>设备数目不能超过200个！</source>
        <translation>A design cannot hold more than 200 devices!</translation>
    </message>
</context>
<context>
    <name>AdjustRecvingParam</name>
    <message>
        <source>启用18位模式</source>
        <translation>Enable 18-bit mode</translation>
    </message>
    <message>
        <source>启用CrispView</source>
        <translation>Enable CrispView</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>The colour values were not sent: no device is connected.</translation>
    </message>
</context>
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>在线状态</source>
        <translation>Online state</translation>
    </message>
    <message>
        <source>箱体接收卡序号</source>
        <translation>Receiving card numbers</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Auto wiring</translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>吸附模式</source>
        <translation>Snap mode</translation>
    </message>
    <message>
        <source>箱体边缘吸附</source>
        <translation>Snap to edges</translation>
    </message>
    <message>
        <source>吸附到网格</source>
        <translation>Snap to grid</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsDialog</name>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>源类型</source>
        <translation>Source type</translation>
    </message>
    <message>
        <source>当前源</source>
        <translation>Current source</translation>
    </message>
    <message>
        <source>排布</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>刷新率</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <source>位深</source>
        <translation>Bit depth</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>设置失败，请检查设备连接！</source>
        <translation>The setting failed. Please check the device connection!</translation>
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
        <translation>Functions</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>程序已启动。</source>
        <translation>The program is already running.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>新建离线设计</source>
        <translation>New offline design</translation>
    </message>
    <message>
        <source>新建在线设计</source>
        <translation>New online design</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Device list</translation>
    </message>
    <message>
        <source>正在刷新设备</source>
        <translation>Refreshing devices</translation>
    </message>
    <message>
        <source>台</source>
        <translation>×</translation>
    </message>
    <message>
        <source>屏列表</source>
        <translation>Screen list</translation>
    </message>
    <message>
        <source>正在刷新显示屏信息</source>
        <translation>Refreshing screen information</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，新设计停在交接处。</source>
        <translation>The editing window is not available yet; the new design stops at the hand-over.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>是否删除当前历史记录?</source>
        <translation>Delete the current history entry?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay does not support the settings of this device!</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>双击配屏</source>
        <translation>Double-click to configure the screen</translation>
    </message>
    <message>
        <source>编辑窗口尚未提供，显示屏停在交接处。</source>
        <translation>The editing window is not available yet; the screens stop at the hand-over.</translation>
    </message>
    <message>
        <source>服务已连接</source>
        <translation>Service connected</translation>
    </message>
    <message>
        <source>服务未连接</source>
        <translation>Service not connected</translation>
    </message>
    <message>
        <source>服务已退出</source>
        <translation>Service has exited</translation>
    </message>
    <message>
        <source>通讯服务未正常运行,请重新启动软件!</source>
        <translation>The communication service is not running properly, please restart the software!</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？</source>
        <translation>The underlying communication service has exited and the working window will close. Save the current project?</translation>
    </message>
    <message>
        <source>工程文件无法打开。</source>
        <translation>The project file cannot be opened.</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>The settings could not be saved: %1</translation>
    </message>
    <message>
        <source>设置文件 %1 无法读取：%2
本次使用默认设置，最近工程列表为空；原文件不会被覆盖。</source>
        <translation>The settings file %1 cannot be read: %2
The default settings are used this time and the recent projects list is empty; the file itself will not be overwritten.</translation>
    </message>
    <message>
        <source>语言设置保存失败：%1</source>
        <translation>The language could not be saved: %1</translation>
    </message>
    <message>
        <source>服务未连接：%1</source>
        <translation>Service not connected: %1</translation>
    </message>
</context>
<context>
    <name>BalanceAdjustDialog</name>
    <message>
        <source>Balanced Adjust</source>
        <translation>Balance Adjustment</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reference Batch</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Balanced Match</source>
        <translation>Balance Match</translation>
    </message>
    <message>
        <source>Automatic Balanced</source>
        <translation>Automatic balance</translation>
    </message>
    <message>
        <source>Component Different</source>
        <translation>Component difference</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Enable Balanced</source>
        <translation>Start balance</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Uploading coefficient, please wait.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Upload correction factor failed.</source>
        <translation>Uploading the correction coefficients failed.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Failed to convert the adjustment mode.</translation>
    </message>
    <message>
        <source>Do you want to withdraw the current adjustment coefficent to the initial value?</source>
        <translation>Withdraw the current coefficients to their initial values?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Whether the screen effect is satisfactory?</source>
        <translation>Is the effect on the screen satisfactory?</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Red mix</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Green mix</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Blue mix</translation>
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
        <translation>Fix</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>BatchNameDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BatchNameRules</name>
    <message>
        <source>名称不能为空。</source>
        <translation>Name can not be empty.</translation>
    </message>
    <message>
        <source>输入的名称已存在。</source>
        <translation>Enter the name already exists.</translation>
    </message>
    <message>
        <source>名称不能包含特殊字符。</source>
        <translation>The name can not contain special characters.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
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
        <translation>X:%1,Y:%2</translation>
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
        <translation>Refresh device</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>流水号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>灯板详情</source>
        <translation>Module details</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>来自.rcfgx文件</source>
        <translation>From .rcfgx</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Volts</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Cabinet file</translation>
    </message>
    <message>
        <source>文件错误!</source>
        <translation>File error!</translation>
    </message>
    <message>
        <source>箱体规格与当前箱体不符</source>
        <translation>The cabinet size does not match the current cabinet</translation>
    </message>
    <message>
        <source>制造商不能为空!</source>
        <translation>The maker must not be empty!</translation>
    </message>
    <message>
        <source>制造商只能为数字、字母、下划线、汉字!</source>
        <translation>The maker may only contain digits, letters, underscores and Chinese characters!</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>The name must not be empty!</translation>
    </message>
    <message>
        <source>当前点间距大小不合理，是否继续？</source>
        <translation>The pixel pitch looks unreasonable. Continue?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>箱体库中已有同名的箱体文件，是否替换？</source>
        <translation>The library already holds a cabinet file of this name. Replace it?</translation>
    </message>
    <message>
        <source>箱体文件无法复制到箱体库</source>
        <translation>The cabinet file could not be copied into the library</translation>
    </message>
    <message>
        <source>箱体名称重复！</source>
        <translation>Duplicate cabinet name!</translation>
    </message>
    <message>
        <source>请选择.rcfgx文件</source>
        <translation>Please choose an .rcfgx file</translation>
    </message>
</context>
<context>
    <name>CabinetGridBuilder</name>
    <message>
        <source>没有选择箱体类型。</source>
        <translation>No cabinet type is chosen.</translation>
    </message>
    <message>
        <source>箱体尺寸 %1x%2 无效。</source>
        <translation>The cabinet size %1x%2 is not valid.</translation>
    </message>
    <message>
        <source>箱体列数和行数 %1x%2 无效。</source>
        <translation>%1 columns by %2 rows of cabinets is not valid.</translation>
    </message>
    <message>
        <source>没有选择连线方式。</source>
        <translation>No wiring pattern is chosen.</translation>
    </message>
    <message>
        <source>未知的设备型号 %1。</source>
        <translation>Unknown device model %1.</translation>
    </message>
    <message>
        <source>设备型号 %1 没有发送口描述。</source>
        <translation>Device model %1 has no description of its outputs.</translation>
    </message>
    <message>
        <source>屏体 %1x%2 过大。</source>
        <translation>The screen %1x%2 is too large.</translation>
    </message>
    <message>
        <source>设备型号 %1 的输出口数 %2 无效。</source>
        <translation>Device model %1 has an invalid number of outputs (%2).</translation>
    </message>
    <message>
        <source>箱体 %1x%2 超出设备最大带载 %3x%4。</source>
        <translation>A %1x%2 cabinet exceeds the device&apos;s largest load of %3x%4.</translation>
    </message>
    <message>
        <source>一个箱体 %1x%2 超出一个输出口的带载。</source>
        <translation>One %1x%2 cabinet exceeds the load of one output port.</translation>
    </message>
    <message>
        <source>屏体需要 %1 台设备，超过上限 %2。</source>
        <translation>The screen needs %1 devices, more than the limit of %2.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整列 %1 个箱体，请减小设备最大带载高度。</source>
        <translation>One output port cannot carry a whole column of %1 cabinets; reduce the device&apos;s largest load height.</translation>
    </message>
    <message>
        <source>一个输出口带不下一整行 %1 个箱体，请减小设备最大带载宽度。</source>
        <translation>One output port cannot carry a whole row of %1 cabinets; reduce the device&apos;s largest load width.</translation>
    </message>
</context>
<context>
    <name>CabinetManageFrame</name>
    <message>
        <source>导出选中箱体</source>
        <translation>Export the selected cabinets</translation>
    </message>
    <message>
        <source>导出全部箱体</source>
        <translation>Export all cabinets</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>管理箱体</source>
        <translation>Manage cabinets</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>添加箱体</source>
        <translation>Add cabinet</translation>
    </message>
    <message>
        <source>不支持多个箱体同时修改</source>
        <translation>Several cabinets cannot be edited at once</translation>
    </message>
    <message>
        <source>请选择需要修改的箱体</source>
        <translation>Please select the cabinet to edit</translation>
    </message>
    <message>
        <source>编辑箱体</source>
        <translation>Edit cabinet</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>请选择需要删除的箱体</source>
        <translation>Please select the cabinets to delete</translation>
    </message>
    <message>
        <source>箱体不能全部删除</source>
        <translation>The cabinets cannot all be deleted</translation>
    </message>
    <message>
        <source>是否删除选中箱体</source>
        <translation>Delete the selected cabinets?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>导出的箱体未包含配置文件</source>
        <translation>The exported cabinets contain no configuration file</translation>
    </message>
    <message>
        <source>部分箱体文件未能导出</source>
        <translation>Some cabinet files could not be exported</translation>
    </message>
    <message>
        <source>箱体库保存失败：%1</source>
        <translation>The cabinet library could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>CabinetPropertyFrame</name>
    <message>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Oblique lines</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 grey levels</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Sending card</translation>
    </message>
    <message>
        <source>网口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>制造商:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>像素宽</source>
        <translation>Pixel width</translation>
    </message>
    <message>
        <source>像素高</source>
        <translation>Pixel height</translation>
    </message>
    <message>
        <source>箱体宽</source>
        <translation>Cabinet width</translation>
    </message>
    <message>
        <source>箱体高</source>
        <translation>Cabinet height</translation>
    </message>
    <message>
        <source>点间距</source>
        <translation>Pixel pitch</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>重定向</source>
        <translation>Redirect</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Test pattern</translation>
    </message>
    <message>
        <source>映射位置</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Comm. port</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>旋转中心</source>
        <translation>Rot. centre</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>组合名称</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>组合颜色</source>
        <translation>Group colour</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Adv.</translation>
    </message>
    <message>
        <source>Beacon</source>
        <translation>Beacon</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>CabinetSelectionFrame</name>
    <message>
        <source>厂商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>CabinetsAlignmentDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>顶端对齐</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>底端对齐</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation>Alignment</translation>
    </message>
</context>
<context>
    <name>CalcBandFrame</name>
    <message>
        <source>带载</source>
        <translation>Load</translation>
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
        <translation>Unit</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>网格宽</source>
        <translation>Grid width</translation>
    </message>
    <message>
        <source>网格高</source>
        <translation>Grid height</translation>
    </message>
    <message>
        <source>显示屏名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Disable editing</translation>
    </message>
    <message>
        <source>不能输入</source>
        <translation>Cannot enter</translation>
    </message>
    <message>
        <source>pix</source>
        <translation>pix</translation>
    </message>
</context>
<context>
    <name>ColorAdjustFrame</name>
    <message>
        <source>亮度</source>
        <translation>Bright.</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>自定义色温</source>
        <translation>Custom colour temperature</translation>
    </message>
    <message>
        <source>配置色温表</source>
        <translation>Colour temp. table</translation>
    </message>
    <message>
        <source>全屏调节</source>
        <translation>Whole screen</translation>
    </message>
    <message>
        <source>设置至默认值</source>
        <translation>Set as default</translation>
    </message>
    <message>
        <source>恢复至默认值</source>
        <translation>Restore default</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>The colour values were not sent: no device is connected.</translation>
    </message>
    <message>
        <source>色温无法由当前的基色数据计算。</source>
        <translation>The colour temperature cannot be computed from the current primaries.</translation>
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
        <translation>Expert configuration file</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Colour gamut</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Edit points</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Drag view</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>关闭色域调节</source>
        <translation>Turn gamut adjustment off</translation>
    </message>
    <message>
        <source>启用色域调节</source>
        <translation>Turn gamut adjustment on</translation>
    </message>
    <message>
        <source>绘制黑体线和常见色温点</source>
        <translation>Draw the black-body line and common colour temperatures</translation>
    </message>
    <message>
        <source>原始色域</source>
        <translation>Original gamut</translation>
    </message>
    <message>
        <source>启用色温</source>
        <translation>Colour temp.</translation>
    </message>
    <message>
        <source>目标色域</source>
        <translation>Target gamut</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Solidify</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>导出配置文件失败！</source>
        <translation>Exporting the configuration file failed!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>The file does not exist!</translation>
    </message>
    <message>
        <source>载入后当前所有参数将被覆盖，是否继续？</source>
        <translation>Loading overwrites all current parameters. Continue?</translation>
    </message>
    <message>
        <source>导入配置文件失败！</source>
        <translation>Importing the configuration file failed!</translation>
    </message>
    <message>
        <source>色域信息“%1”的数值无效，未导入！</source>
        <translation>The gamut &quot;%1&quot; holds invalid values; it was not imported!</translation>
    </message>
    <message>
        <source>原始色域的数值无效，未导入！</source>
        <translation>The original gamut holds invalid values; nothing was imported!</translation>
    </message>
    <message>
        <source>导入配置文件成功！</source>
        <translation>Configuration file imported!</translation>
    </message>
    <message>
        <source>色域信息保存失败！</source>
        <translation>Saving the gamut entries failed!</translation>
    </message>
    <message>
        <source>最多允许添加10个色域信息！</source>
        <translation>At most 10 gamut entries can be added!</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>The target gamut lies outside the original gamut; drag the target in the gamut diagram to correct it!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>The gamut values are invalid; no conversion coefficients can be computed!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Gamut adjustment set!</translation>
    </message>
    <message>
        <source>色域调节设置失败！</source>
        <translation>Setting the gamut adjustment failed!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Setting failed!</translation>
    </message>
    <message>
        <source>正在刷新，请稍候。</source>
        <translation>Refreshing, please wait.</translation>
    </message>
    <message>
        <source>获取色彩还原信息失败！</source>
        <translation>Reading the colour restore information failed!</translation>
    </message>
    <message>
        <source>未设置过色彩还原信息，请设置！</source>
        <translation>No colour restore information has been set; please set it!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化！</source>
        <translation>No online device; solidifying is not allowed!</translation>
    </message>
    <message>
        <source>正在固化，请稍候。</source>
        <translation>Solidifying, please wait.</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Solidifying failed!</translation>
    </message>
    <message>
        <source>色域调节固化成功！</source>
        <translation>Gamut adjustment solidified!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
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
        <translation>The colour file could not be made.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>%1 不是文件。</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>文件 %1 过大。</source>
        <translation>The file %1 is too large.</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>颜色色域文件 %1 无法读取：%2</source>
        <translation>The colour gamut file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>文件 %1 不存在。</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>专家配置文件 %1 无法导入：%2</source>
        <translation>The expert file %1 cannot be imported: %2</translation>
    </message>
    <message>
        <source>一个屏幕的色域多于 %1 个。</source>
        <translation>More than %1 gamuts for one screen.</translation>
    </message>
    <message>
        <source>文件大于程序写出的任何颜色文件。</source>
        <translation>The file is larger than any colour file the program writes.</translation>
    </message>
    <message>
        <source>文件不是可读的颜色文件（损坏、截断或嵌套过深）。</source>
        <translation>The file is not a readable colour file (broken, truncated or nested too deep).</translation>
    </message>
    <message>
        <source>文件中没有色域设置。</source>
        <translation>The file holds no colour gamut settings.</translation>
    </message>
    <message>
        <source>文件中的屏幕多于 %1 个。</source>
        <translation>The file holds more than %1 screens.</translation>
    </message>
    <message>
        <source>文件中没有专家颜色设置。</source>
        <translation>The file holds no expert colour settings.</translation>
    </message>
</context>
<context>
    <name>ColourGamutWidget</name>
    <message>
        <source>设置失败！</source>
        <translation>Setting failed!</translation>
    </message>
    <message>
        <source>色域设置</source>
        <translation>Colour gamut</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>不启用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>目标色域超出原始色域的范围，请在色域控件上拖动调整目标色域的范围！</source>
        <translation>The target gamut lies outside the original gamut; drag the target in the gamut diagram to correct it!</translation>
    </message>
    <message>
        <source>色域参数无效，无法计算转换系数！</source>
        <translation>The gamut values are invalid; no conversion coefficients can be computed!</translation>
    </message>
    <message>
        <source>色域调节设置成功！</source>
        <translation>Gamut adjustment set!</translation>
    </message>
</context>
<context>
    <name>ColourPage</name>
    <message>
        <source>正在切换校正类型，请稍候。</source>
        <translation>The correction type is being switched; please wait.</translation>
    </message>
</context>
<context>
    <name>ControllorProtocolFrame</name>
    <message>
        <source>启用控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>协议</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>CreateProjectForm</name>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>No cabinet selected; the project cannot be created.</translation>
    </message>
    <message>
        <source>一般模式</source>
        <translation>General</translation>
    </message>
    <message>
        <source>智能模式</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>2.箱体选择</source>
        <translation>2. Cabinet selection</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>3.箱体选择</source>
        <translation>3. Cabinet selection</translation>
    </message>
    <message>
        <source>4.屏体大小</source>
        <translation>4. Screen size</translation>
    </message>
    <message>
        <source>5.设备最大带载</source>
        <translation>5. Device maximum load</translation>
    </message>
    <message>
        <source>6.连线方式</source>
        <translation>6. Wiring</translation>
    </message>
    <message>
        <source>3.屏体大小</source>
        <translation>3. Screen size</translation>
    </message>
    <message>
        <source>4.设备最大带载</source>
        <translation>4. Device maximum load</translation>
    </message>
    <message>
        <source>5.连线方式</source>
        <translation>5. Wiring</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>创建项目</source>
        <translation>Create project</translation>
    </message>
    <message>
        <source>1.项目名称</source>
        <translation>1. Project name</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Cabinets</translation>
    </message>
    <message>
        <source>2.设备选择</source>
        <translation>2. Device</translation>
    </message>
    <message>
        <source>最大宽度</source>
        <translation>Max. width</translation>
    </message>
    <message>
        <source>最大高度</source>
        <translation>Max. height</translation>
    </message>
    <message>
        <source>自动连线</source>
        <translation>Auto wiring</translation>
    </message>
    <message>
        <source>超出最优带载</source>
        <translation>Exceeds the optimal load</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>名称不能为空!</source>
        <translation>The name must not be empty!</translation>
    </message>
    <message>
        <source>名称只能为数字、字母、下划线、汉字!</source>
        <translation>The name may only contain digits, letters, underscores and Chinese characters!</translation>
    </message>
    <message>
        <source>路径不能为空!</source>
        <translation>The folder must not be empty!</translation>
    </message>
    <message>
        <source>路径不存在!</source>
        <translation>The folder does not exist!</translation>
    </message>
    <message>
        <source>工程文件 %1 已存在，是否替换？</source>
        <translation>The project file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>CreateScreenSizeFrame</name>
    <message>
        <source>箱体列数</source>
        <translation>Cabinet columns</translation>
    </message>
    <message>
        <source>箱体行数</source>
        <translation>Cabinet rows</translation>
    </message>
</context>
<context>
    <name>CustomAdjustBrightness</name>
    <message>
        <source>R亮度</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>G亮度</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>B亮度</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>The colour values were not sent: no device is connected.</translation>
    </message>
</context>
<context>
    <name>CustomAdjustGain</name>
    <message>
        <source>R增益</source>
        <translation>R gain</translation>
    </message>
    <message>
        <source>G增益</source>
        <translation>G gain</translation>
    </message>
    <message>
        <source>B增益</source>
        <translation>B gain</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>增益值无法由当前的芯片计算。</source>
        <translation>The gain cannot be computed for the current driver chip.</translation>
    </message>
    <message>
        <source>颜色参数未能发送：没有连接的设备。</source>
        <translation>The colour values were not sent: no device is connected.</translation>
    </message>
</context>
<context>
    <name>DataListGet</name>
    <message>
        <source>外部音频</source>
        <translation>External audio</translation>
    </message>
</context>
<context>
    <name>DeviceControl</name>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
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
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>刷新设备</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Hot Backup</translation>
    </message>
    <message>
        <source>亮暗线</source>
        <translation>Seams</translation>
    </message>
    <message>
        <source>测试画面</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>多批次调节</source>
        <translation>Multi-batch</translation>
    </message>
    <message>
        <source>亮暗线恢复</source>
        <translation>Seam Restore</translation>
    </message>
</context>
<context>
    <name>DevicesMacthing</name>
    <message>
        <source>匹配设备</source>
        <translation>Match devices</translation>
    </message>
    <message>
        <source>离线设备</source>
        <translation>Offline devices</translation>
    </message>
    <message>
        <source>在线设备</source>
        <translation>Online devices</translation>
    </message>
    <message numerus="yes">
        <source>台</source>
        <translation>
            <numerusform>unit</numerusform>
            <numerusform>units</numerusform>
        </translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>该端口下设备已经被匹配，不能再次匹配！</source>
        <translation>The devices on this port are already matched and cannot be matched again!</translation>
    </message>
    <message>
        <source>不同设备类型不能匹配！</source>
        <translation>Devices of different types cannot be matched!</translation>
    </message>
    <message>
        <source>该设备已经被匹配！</source>
        <translation>This device is already matched!</translation>
    </message>
    <message>
        <source>在线端口下的设备少于离线端口下的设备，不能匹配！</source>
        <translation>The online port has fewer devices than the offline port; they cannot be matched!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>Dialog_Processing</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>是否取消当前操作?</source>
        <translation>Cancel the current operation?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EditToolWidget</name>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>箱体走线</source>
        <translation>Cabinet Wiring</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Solidify</translation>
    </message>
</context>
<context>
    <name>EquipmentProperty</name>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>网口数</source>
        <translation>Net ports</translation>
    </message>
    <message>
        <source>固件</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>映射</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);font: SimSun Arial;&apos; href=&quot;高级/&quot;&gt;Advanced</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;高级</source>
        <translation>&lt;a style=&apos;color: rgb(210,210,210);&apos; href=&quot;高级/&quot;&gt;Advanced</translation>
    </message>
</context>
<context>
    <name>ExportImage</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>泰斯美特显示技术</source>
        <translation>Tessmate Display Technology</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>存储路径</source>
        <translation>Save path</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>设备连接及颜色标识表</source>
        <translation>Device connections and colours</translation>
    </message>
    <message>
        <source>设备冗余关系表</source>
        <translation>Device redundancy</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>公司logo</source>
        <translation>Company logo</translation>
    </message>
    <message>
        <source>推荐尺寸4:1</source>
        <translation>Recommended 4:1</translation>
    </message>
    <message>
        <source>启用水印</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>箱体颜色</source>
        <translation>Cabinet colours</translation>
    </message>
    <message>
        <source>接口</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>设备名-ID</source>
        <translation>Device-ID</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>文件夹 </source>
        <translation>Folder </translation>
    </message>
    <message>
        <source> 已存在，是否替换？</source>
        <translation> exists already. Replace it?</translation>
    </message>
    <message>
        <source>保留两者</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>请选择保存路径！</source>
        <translation>Please choose a save path!</translation>
    </message>
    <message>
        <source>公司名称为空，是否继续？</source>
        <translation>The company name is empty. Continue?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>公司名字输入过长，请重新输入！</source>
        <translation>The company name is too long. Please enter it again!</translation>
    </message>
    <message>
        <source>公司logo为空，是否继续？</source>
        <translation>The company logo is empty. Continue?</translation>
    </message>
    <message>
        <source>正在导出设备及屏体信息，请稍候。</source>
        <translation>Exporting the devices and screens, please wait.</translation>
    </message>
    <message>
        <source>已导出到目录</source>
        <translation>Exported to </translation>
    </message>
    <message>
        <source>设备关系表导出失败</source>
        <translation>The device tables could not be exported</translation>
    </message>
    <message>
        <source>屏体图导出失败</source>
        <translation>The screen pictures could not be exported</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>导出图片已超出限定尺寸5000*5000，将被压缩处理，是否继续？</source>
        <translation>: the picture exceeds 5000*5000 and will be scaled down. Continue?</translation>
    </message>
    <message>
        <source>标题 : </source>
        <translation>Title : </translation>
    </message>
    <message>
        <source>日期 : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>注：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>C-发送卡序号</source>
        <translation>C - sending card</translation>
    </message>
    <message>
        <source>P-网口序号</source>
        <translation>P - output port</translation>
    </message>
    <message>
        <source>RV-接收卡序号</source>
        <translation>RV - receiving card</translation>
    </message>
    <message>
        <source>A-旋转角度</source>
        <translation>A - rotation angle</translation>
    </message>
    <message>
        <source>WH-箱体大小</source>
        <translation>WH - cabinet size</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>屏体带载：</source>
        <translation>Screen load: </translation>
    </message>
    <message>
        <source>实际带载像素点：</source>
        <translation>Loaded pixels: </translation>
    </message>
    <message>
        <source>实际带载像素宽：</source>
        <translation>Loaded width: </translation>
    </message>
    <message>
        <source>实际带载像素高：</source>
        <translation>Loaded height: </translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Voltage: </translation>
    </message>
    <message>
        <source>重量：</source>
        <translation>Weight: </translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>%1px</source>
        <translation>%1px</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>%1kg</source>
        <translation>%1kg</translation>
    </message>
    <message>
        <source>%1mm * %2mm</source>
        <translation>%1mm * %2mm</translation>
    </message>
</context>
<context>
    <name>FaultReportDialog</name>
    <message>
        <source>程序异常退出</source>
        <translation>The program ended unexpectedly</translation>
    </message>
    <message>
        <source>程序异常退出，崩溃报告已保存到：</source>
        <translation>The program ended unexpectedly. The crash report was saved to:</translation>
    </message>
    <message>
        <source>程序：%1  版本：%2  启动时间：%3</source>
        <translation>Program: %1  Version: %2  Started: %3</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GraphicalHotBackup</name>
    <message>
        <source>热备份</source>
        <translation>Hot Backup</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>删除所有设备</source>
        <translation>Delete all devices</translation>
    </message>
    <message>
        <source>删除所有数据</source>
        <translation>Delete all data</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <source>高级模式</source>
        <translation>Advanced mode</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>提示：同一个端口的设备才能进行设备间备份</source>
        <translation>Note: only devices on the same port can back each other up</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore down</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>部分备份信息无法图形显示，应用时保持不变。</source>
        <translation>Some backup entries cannot be drawn; applying keeps them unchanged.</translation>
    </message>
    <message>
        <source>主网口掉线</source>
        <translation>Main port offline</translation>
    </message>
    <message>
        <source>备份网口启用</source>
        <translation>Backup port in use</translation>
    </message>
    <message>
        <source>主备份设备</source>
        <translation>Master device</translation>
    </message>
    <message>
        <source>从备份设备</source>
        <translation>Slave device</translation>
    </message>
    <message>
        <source>正在刷新网口状态，请稍候。</source>
        <translation>Refreshing the port states, please wait.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>编辑区无设备！</source>
        <translation>There is no device in the edit area!</translation>
    </message>
    <message>
        <source>是否删除所有设备？</source>
        <translation>Delete all devices?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>设备未备份，无备份数据！</source>
        <translation>The devices are not backed up; there is no backup data!</translation>
    </message>
    <message>
        <source>是否清除所有备份数据？</source>
        <translation>Clear all backup data?</translation>
    </message>
</context>
<context>
    <name>HelpToolWidget</name>
    <message>
        <source>测试工具</source>
        <translation>Test Tool</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>HotBackUpDialog</name>
    <message>
        <source>热备份</source>
        <translation>Hot Backup</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Comm. port</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>主发送卡序号</source>
        <translation>Master card no.</translation>
    </message>
    <message>
        <source>主网口序号</source>
        <translation>Master port no.</translation>
    </message>
    <message>
        <source>备份发送卡序号</source>
        <translation>Backup card no.</translation>
    </message>
    <message>
        <source>备份网口序号</source>
        <translation>Backup port no.</translation>
    </message>
    <message>
        <source>双击编辑</source>
        <translation>Double-click to edit</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>简洁模式</source>
        <translation>Simple mode</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>无选中项！</source>
        <translation>Nothing is selected!</translation>
    </message>
    <message>
        <source>是否删除选中项？</source>
        <translation>Delete the selected items?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是否清空当前热备份信息？</source>
        <translation>Clear the current hot backup information?</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>通信口%1的修改尚未应用，请切换到该通信口后再应用。</source>
        <translation>The changes on comm. port %1 are not applied yet; switch to that port and apply them.</translation>
    </message>
</context>
<context>
    <name>HotBackUpGuiderWidget</name>
    <message>
        <source>上一张</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>下次不再提示</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add devices</translation>
    </message>
    <message>
        <source>点击左侧设备区设备条，添加至右侧编辑区。</source>
        <translation>Click a device strip in the device area on the left to add it to the edit area on the right.</translation>
    </message>
    <message>
        <source>设备内备份</source>
        <translation>Backup inside a device</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右上角备份按钮，进入设备内备份状态。</source>
        <translation>Click the backup button at the top right of a device in the edit area to back up ports inside that device.</translation>
    </message>
    <message>
        <source>设备内备份2</source>
        <translation>Backup inside a device (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至当前设备备份区域，进入设备内备份状态。</source>
        <translation>Drag a port icon of a device in the edit area onto the backup area of the same device to back up ports inside that device.</translation>
    </message>
    <message>
        <source>设备间备份</source>
        <translation>Backup between devices</translation>
    </message>
    <message>
        <source>将右侧编辑区一设备拖拽至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Drag a device in the edit area onto another device of the same communication port to back up between devices.</translation>
    </message>
    <message>
        <source>设备间备份2</source>
        <translation>Backup between devices (2)</translation>
    </message>
    <message>
        <source>将设备编辑区网口图标拖动至同一通信口下其它设备上，进入设备间备份状态。</source>
        <translation>Drag a port icon of a device in the edit area onto another device of the same communication port to back up between devices.</translation>
    </message>
    <message>
        <source>切换主从设备状态</source>
        <translation>Switch master and slave</translation>
    </message>
    <message>
        <source>点击右侧编辑区设备右侧切换按钮，设置单独为主或单独为从。</source>
        <translation>Click the switch button at the right of a device in the edit area to make it master only or slave only.</translation>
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
        <translation>Delete device</translation>
    </message>
    <message>
        <source>设为主设备</source>
        <translation>Set as master device</translation>
    </message>
    <message>
        <source>取消备份</source>
        <translation>Cancel backup</translation>
    </message>
    <message>
        <source>（已配屏）</source>
        <translation>(screen configured)</translation>
    </message>
    <message>
        <source>设为从设备</source>
        <translation>Set as slave device</translation>
    </message>
    <message>
        <source>Port Name: </source>
        <translation>Port Name: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>Device ID: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>Backup Port ID: </translation>
    </message>
</context>
<context>
    <name>HotBackupExchangeItem</name>
    <message>
        <source>主设备的网口已配屏，它只能做主设备：主从不能交换。</source>
        <translation>The master device drives a screen from its ports, so it can only be the master: master and slave cannot be exchanged.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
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
        <translation>The device does not exist!</translation>
    </message>
    <message>
        <source>只能输入数字!</source>
        <translation>Please enter digits only!</translation>
    </message>
    <message>
        <source>主发送卡不存在!</source>
        <translation>The master sending card does not exist!</translation>
    </message>
    <message>
        <source>备份发送卡不存在!</source>
        <translation>The backup sending card does not exist!</translation>
    </message>
    <message>
        <source>主网口信息不能与备份网口信息相同!</source>
        <translation>The master port must differ from the backup port!</translation>
    </message>
    <message>
        <source>主网口序号已超过主发送卡网口总数!</source>
        <translation>The master port number exceeds the port count of the master sending card!</translation>
    </message>
    <message>
        <source>备份网口序号已超过备份发送卡网口总数!</source>
        <translation>The backup port number exceeds the port count of the backup sending card!</translation>
    </message>
    <message>
        <source>网口数为1的发送卡不能备份!</source>
        <translation>A sending card with one port cannot take part in a backup!</translation>
    </message>
    <message>
        <source>备份网口已配屏!</source>
        <translation>The backup port already carries cabinets!</translation>
    </message>
    <message>
        <source>该冗余信息已存在，请重新填写!</source>
        <translation>This redundancy entry exists already, please enter it anew!</translation>
    </message>
    <message>
        <source>备份发送卡不能作为主发送卡!</source>
        <translation>A backup sending card cannot be a master sending card!</translation>
    </message>
    <message>
        <source>主发送卡不能作为备份发送卡!</source>
        <translation>A master sending card cannot be a backup sending card!</translation>
    </message>
    <message>
        <source>主网口信息已在列表中!</source>
        <translation>The master port is already in the list!</translation>
    </message>
    <message>
        <source>备份网口信息已在列表中!</source>
        <translation>The backup port is already in the list!</translation>
    </message>
</context>
<context>
    <name>InputParamAdjustFrame</name>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>LineEdit</name>
    <message>
        <source>提示：不支持此键作为快捷键.</source>
        <translation>Tip: this key is not supported as a shortcut.</translation>
    </message>
    <message>
        <source>提示：此键重复设置.</source>
        <translation>Tip: this key is already set.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>loading...</source>
        <translation>loading...</translation>
    </message>
    <message>
        <source>版权所有 © Tessmate。保留所有权利。</source>
        <translation>Copyright © Tessmate. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>监控</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>正常显示</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <source>斜线</source>
        <translation>Oblique lines</translation>
    </message>
    <message>
        <source>256灰度</source>
        <translation>256 grey levels</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>冻结画面</source>
        <translation>Freeze picture</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Black screen</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>背视图</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>带载正常</source>
        <translation>Load normal</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>Output port</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Correction off</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Chroma correction</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Brightness correction</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add devices</translation>
    </message>
    <message>
        <source>清除所有设备</source>
        <translation>Clear all devices</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>没有选择箱体，不能创建工程。</source>
        <translation>No cabinet selected; the project cannot be created.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>当前屏已禁止编辑，不能添加箱体。</source>
        <translation>Editing of this screen is disabled; cabinets cannot be added.</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>个输出口超出带载</source>
        <translation> output ports over load</translation>
    </message>
    <message>
        <source>箱体管理</source>
        <translation>Cabinets</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>批量添加</source>
        <translation>Add in batch</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore down</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Correction type</translation>
    </message>
    <message>
        <source>最多只能创建256个屏幕。</source>
        <translation>At most 256 screens can be created.</translation>
    </message>
    <message>
        <source>屏幕 </source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>是否要删除</source>
        <translation>Delete </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>在线设备不足，部分箱体未连线。</source>
        <translation>Not enough online devices; some cabinets are not wired.</translation>
    </message>
    <message>
        <source>程序启动失败!</source>
        <translation>The program could not be started!</translation>
    </message>
    <message>
        <source>没有找到计算器程序!</source>
        <translation>No calculator program found!</translation>
    </message>
    <message>
        <source>测试工具不存在!</source>
        <translation>The test tool does not exist!</translation>
    </message>
    <message>
        <source>帮助文档不存在!</source>
        <translation>The user guide does not exist!</translation>
    </message>
    <message>
        <source>打开帮助文档失败!</source>
        <translation>The user guide could not be opened!</translation>
    </message>
    <message>
        <source>通信设置</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>账户设置</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>用户手册</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>Devices have changed. Click here to reconnect, or close to cancel.</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡，不能设置在不同的显示屏中!</source>
        <translation>Receiving cards under the same output port of a device cannot be placed on different screens!</translation>
    </message>
    <message>
        <source>请配置显示屏</source>
        <translation>Please configure a screen</translation>
    </message>
    <message>
        <source>固件操作正在进行，请稍候</source>
        <translation>A firmware operation is running, please wait</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>No cabinet selected for reading back the firmware version information</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>Reading back firmware version information works on a single cabinet only</translation>
    </message>
    <message>
        <source>所选箱体未连线，不能进行固件操作</source>
        <translation>The selected cabinet is not wired; firmware operations are not possible</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Reading back the receiving card&apos;s firmware version information, please wait...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Firmware version information read back successfully</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Reading back the firmware version information failed</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>No cabinet selected for reading back the firmware</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>Firmware read-back works on a single cabinet only</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>The current receiving card does not support firmware read-back</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Save firmware program</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Receiving-card firmware read back successfully</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Firmware of %1 files: reading back file %2, progress %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Firmware of %1 files: upgrading file %2, progress %3%</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Reading back the receiving-card firmware failed</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>No cabinet selected</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>This operation works on a single cabinet only</translation>
    </message>
    <message>
        <source>接收卡序列号回读成功</source>
        <translation>Receiving-card serial number read back successfully</translation>
    </message>
    <message>
        <source>接收卡序列号回读失败</source>
        <translation>Reading back the receiving-card serial number failed</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>No cabinet selected for the firmware upgrade</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>The selected path is empty or wrong</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>The selected program package does not match</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Receiving-card firmware update failed</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Receiving-card firmware updated successfully</translation>
    </message>
    <message>
        <source>设备正在刷新中，请稍等</source>
        <translation>The device is being refreshed, please wait</translation>
    </message>
    <message>
        <source>正在读取硬件信息...</source>
        <translation>Reading hardware information...</translation>
    </message>
    <message>
        <source>刷新设备数据失败！</source>
        <translation>Refreshing the device data failed!</translation>
    </message>
    <message>
        <source>鼠标滚动可操作</source>
        <translation>Scroll with the mouse wheel</translation>
    </message>
    <message>
        <source>正在重新连接设备...</source>
        <translation>Reconnecting devices...</translation>
    </message>
    <message>
        <source>重新连接设备失败！</source>
        <translation>Reconnecting the devices failed!</translation>
    </message>
    <message>
        <source>重新连接设备成功。</source>
        <translation>The devices were reconnected.</translation>
    </message>
    <message>
        <source>是否要删除离线设备？</source>
        <translation>Delete the offline device?</translation>
    </message>
    <message>
        <source>是否要删除所有离线设备？</source>
        <translation>Delete all offline devices?</translation>
    </message>
    <message>
        <source>实时数据发送失败!</source>
        <translation>The real-time data send failed!</translation>
    </message>
    <message>
        <source>设备同一网口下的接收卡,不能设置在不同的显示屏中,实时数据发送失败!</source>
        <translation>Receiving cards under the same output port of a device cannot be placed on different screens; the real-time send failed!</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件成功!</source>
        <translation>The backup information was sent to the hardware and saved!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>发送并固化备份信息到硬件失败!</source>
        <translation>Sending the backup information to the hardware and saving it failed!</translation>
    </message>
    <message>
        <source>维修模式关闭失败</source>
        <translation>Closing the maintenance mode failed</translation>
    </message>
    <message>
        <source>维修模式打开失败</source>
        <translation>Opening the maintenance mode failed</translation>
    </message>
    <message>
        <source>所选箱体的接收卡不支持旋转。</source>
        <translation>The receiving cards of the selected cabinets cannot be turned.</translation>
    </message>
    <message>
        <source>正在修改接收卡角度，请稍候。</source>
        <translation>Changing the receiving-card angle, please wait.</translation>
    </message>
    <message>
        <source>接收卡角度修改成功</source>
        <translation>Receiving-card angle changed</translation>
    </message>
    <message>
        <source>接收卡角度修改失败</source>
        <translation>Changing the receiving-card angle failed</translation>
    </message>
    <message>
        <source>无在线设备或未选择设备。</source>
        <translation>No online device, or no device selected.</translation>
    </message>
    <message>
        <source>恢复到出厂设置后，屏幕和冗余信息需要重新配置。</source>
        <translation>After the factory settings are restored, the screen and redundancy information must be configured again.</translation>
    </message>
    <message>
        <source>是否返回 </source>
        <translation>Restore </translation>
    </message>
    <message>
        <source> 的出厂设置?</source>
        <translation> to its factory settings?</translation>
    </message>
    <message>
        <source>设备不在线，不能恢复出厂设置。</source>
        <translation>The device is offline; its factory settings cannot be restored.</translation>
    </message>
    <message>
        <source>设备正在进行恢复出厂设置操作，请稍候。</source>
        <translation>The device is restoring its factory settings, please wait.</translation>
    </message>
    <message>
        <source>返回出厂设置成功!</source>
        <translation>Factory settings restored!</translation>
    </message>
    <message>
        <source>返回出厂设置失败!</source>
        <translation>Restoring the factory settings failed!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的设置!</source>
        <translation>K-Relay does not support settings of the current device!</translation>
    </message>
    <message>
        <source>K-Relay不支持当前设备的离线设置!</source>
        <translation>K-Relay does not support offline settings of the current device!</translation>
    </message>
    <message>
        <source>监控服务未响应，稍后将自动重试连接。</source>
        <translation>The monitoring service does not respond; the connection will be retried automatically.</translation>
    </message>
    <message>
        <source>监控服务已退出，正在重新启动。</source>
        <translation>The monitoring service has exited; it is being restarted.</translation>
    </message>
    <message>
        <source>监控数据不是实时的，最后刷新于 %1。</source>
        <translation>The monitoring values are not live; last refreshed at %1.</translation>
    </message>
    <message>
        <source>监控服务已有 %1 秒没有送来数据（超过两个刷新周期）。</source>
        <translation>The monitoring service has sent no data for %1 s (more than two refresh cycles).</translation>
    </message>
    <message>
        <source>监控配置信息保存成功！</source>
        <translation>The monitoring configuration has been saved!</translation>
    </message>
    <message>
        <source>监控配置信息保存失败！</source>
        <translation>Saving the monitoring configuration failed!</translation>
    </message>
    <message>
        <source>正在刷新：</source>
        <translation>Refreshing: </translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Communication port</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>Device number</translation>
    </message>
    <message>
        <source>输出口序号</source>
        <translation>Output port number</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Receiving card number</translation>
    </message>
    <message>
        <source>工程文件</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>保存工程失败。</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <source>工程名称不能用作文件名：</source>
        <translation>The project name cannot be used as a file name: </translation>
    </message>
    <message>
        <source>工程文件夹不存在：</source>
        <translation>The project folder does not exist: </translation>
    </message>
    <message>
        <source>无法创建工作文件夹。</source>
        <translation>The working folder cannot be created.</translation>
    </message>
    <message>
        <source>工程文件无法写入：</source>
        <translation>The project file cannot be written: </translation>
    </message>
    <message>
        <source>原文件未改变。</source>
        <translation>The old file is unchanged.</translation>
    </message>
    <message>
        <source>工程已保存：</source>
        <translation>Project saved: </translation>
    </message>
    <message>
        <source>工程文件不存在</source>
        <translation>The project file does not exist</translation>
    </message>
    <message>
        <source>工程文件无法打开：</source>
        <translation>The project file cannot be opened: </translation>
    </message>
    <message>
        <source>文件名不能用作工程名称。</source>
        <translation>The file name cannot be used as a project name.</translation>
    </message>
    <message>
        <source>底层通讯服务未正常连接，只允许离线设计.</source>
        <translation>The communication service is not connected; only offline design is allowed.</translation>
    </message>
    <message>
        <source>选择打开方式</source>
        <translation>Choose how to open the project</translation>
    </message>
    <message>
        <source>在线打开</source>
        <translation>Open online</translation>
    </message>
    <message>
        <source>离线打开</source>
        <translation>Open offline</translation>
    </message>
    <message>
        <source>是否保存当前项目?</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>是否保存当前项目？</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>文件无法写入：</source>
        <translation>The file cannot be written: </translation>
    </message>
    <message>
        <source>箱体文件无法复制：</source>
        <translation>The cabinet type file cannot be copied: </translation>
    </message>
    <message>
        <source>屏幕无法保存：</source>
        <translation>The screen cannot be saved: </translation>
    </message>
    <message>
        <source>压缩文件中没有工程记录（.kdcfg）。</source>
        <translation>The archive holds no project record (.kdcfg).</translation>
    </message>
    <message>
        <source>工程记录无法读取：</source>
        <translation>The project record cannot be read: </translation>
    </message>
    <message>
        <source>屏幕文件名无效：</source>
        <translation>Invalid screen file name: </translation>
    </message>
    <message>
        <source>屏幕文件不存在：</source>
        <translation>The screen file does not exist: </translation>
    </message>
    <message>
        <source>屏幕文件无法读取：</source>
        <translation>The screen file cannot be read: </translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Save receiving card configuration file</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Receiving card configuration file</translation>
    </message>
    <message>
        <source>正在读取接收卡参数，请稍候。</source>
        <translation>Reading the receiving card parameters, please wait.</translation>
    </message>
    <message>
        <source>读取参数成功</source>
        <translation>Parameters read</translation>
    </message>
    <message>
        <source>读取参数失败</source>
        <translation>Reading the parameters failed</translation>
    </message>
    <message>
        <source>无在线设备.</source>
        <translation>No online device.</translation>
    </message>
    <message>
        <source>是否要更新硬件中的屏体数据到编辑区?</source>
        <translation>Update the editing area with the screen data in the hardware?</translation>
    </message>
    <message>
        <source>是否保存编辑区的数据到文件？</source>
        <translation>Save the data of the editing area to a file?</translation>
    </message>
    <message>
        <source>发送EDID</source>
        <translation>Send EDID</translation>
    </message>
    <message>
        <source>切换源</source>
        <translation>Switch source</translation>
    </message>
    <message>
        <source>设置音频源</source>
        <translation>Set audio source</translation>
    </message>
    <message>
        <source>设置色调</source>
        <translation>Set hue</translation>
    </message>
    <message>
        <source>设置饱和度</source>
        <translation>Set saturation</translation>
    </message>
    <message>
        <source>设置对比度</source>
        <translation>Set contrast</translation>
    </message>
    <message>
        <source>设置截取缩放</source>
        <translation>Set crop and scaling</translation>
    </message>
    <message>
        <source>读取发送卡参数</source>
        <translation>Read sending card parameters</translation>
    </message>
    <message>
        <source>读取EDID</source>
        <translation>Read EDID</translation>
    </message>
    <message>
        <source>设置DVI偏移X</source>
        <translation>Set DVI offset X</translation>
    </message>
    <message>
        <source>设置DVI偏移Y</source>
        <translation>Set DVI offset Y</translation>
    </message>
    <message>
        <source>设置全局亮度</source>
        <translation>Set global brightness</translation>
    </message>
    <message>
        <source>设置红色亮度</source>
        <translation>Set red brightness</translation>
    </message>
    <message>
        <source>设置绿色亮度</source>
        <translation>Set green brightness</translation>
    </message>
    <message>
        <source>设置蓝色亮度</source>
        <translation>Set blue brightness</translation>
    </message>
    <message>
        <source>设置电流增益</source>
        <translation>Set current gain</translation>
    </message>
    <message>
        <source>设置Gamma</source>
        <translation>Set gamma</translation>
    </message>
    <message>
        <source>设置读取接收卡参数</source>
        <translation>Set or read receiving card parameters</translation>
    </message>
    <message>
        <source>设置发送卡保存命令</source>
        <translation>Sending card save command</translation>
    </message>
    <message>
        <source>设置接收卡保存命令</source>
        <translation>Receiving card save command</translation>
    </message>
    <message>
        <source>设置测试画面</source>
        <translation>Set test picture</translation>
    </message>
    <message>
        <source>设置Mapping</source>
        <translation>Set Mapping</translation>
    </message>
    <message>
        <source>设置18位模式</source>
        <translation>Set 18-bit mode</translation>
    </message>
    <message>
        <source>设置CrispView</source>
        <translation>Set CrispView</translation>
    </message>
    <message>
        <source>设置色温</source>
        <translation>Set colour temperature</translation>
    </message>
    <message>
        <source>%1-成功！</source>
        <translation>%1 succeeded!</translation>
    </message>
    <message>
        <source>%1-失败！</source>
        <translation>%1 failed!</translation>
    </message>
    <message>
        <source>无在线设备，不允许固化!</source>
        <translation>No online device, solidifying is not allowed!</translation>
    </message>
    <message>
        <source>正在保存硬件信息，请稍后...</source>
        <translation>Saving hardware information, please wait...</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Solidified!</translation>
    </message>
    <message>
        <source>固化失败！</source>
        <translation>Solidifying failed!</translation>
    </message>
    <message>
        <source>是否进行设备匹配?</source>
        <translation>Match devices?</translation>
    </message>
    <message>
        <source>未检测到接入设备，终止发送!</source>
        <translation>No connected device detected, sending stopped!</translation>
    </message>
    <message>
        <source>无数据发送!</source>
        <translation>No data to send!</translation>
    </message>
    <message>
        <source>设备无响应</source>
        <translation>The device does not answer</translation>
    </message>
    <message>
        <source>屏体信息发送失败!</source>
        <translation>Sending the screen information failed!</translation>
    </message>
    <message>
        <source>无在线设备，不允许发送!</source>
        <translation>No online device, sending is not allowed!</translation>
    </message>
    <message>
        <source>发送卡:</source>
        <translation>Sending card:</translation>
    </message>
    <message>
        <source>离线，不允许发送!</source>
        <translation> is offline, sending is not allowed!</translation>
    </message>
    <message>
        <source>网口:</source>
        <translation>Network port:</translation>
    </message>
    <message>
        <source>同轴口:</source>
        <translation>Coaxial port:</translation>
    </message>
    <message>
        <source>超出带载能力，是否继续？</source>
        <translation> exceeds the load capacity, continue?</translation>
    </message>
    <message>
        <source>是否发送接收卡配置文件？</source>
        <translation>Send the receiving card configuration files?</translation>
    </message>
    <message>
        <source>正在发送屏体信息，请稍候。</source>
        <translation>Sending the screen information, please wait.</translation>
    </message>
    <message>
        <source>热备份设置失败</source>
        <translation>The hot backup settings failed</translation>
    </message>
    <message>
        <source>屏体信息发送成功!</source>
        <translation>Screen information sent!</translation>
    </message>
    <message>
        <source>离线参数发送失败！</source>
        <translation>Sending the offline parameters failed!</translation>
    </message>
    <message>
        <source>发送卡</source>
        <translation>Sending card </translation>
    </message>
    <message>
        <source>,网口</source>
        <translation>, port </translation>
    </message>
    <message>
        <source>已被配置为备份网口</source>
        <translation>has been configured as a backup port</translation>
    </message>
    <message>
        <source>更新参数失败</source>
        <translation>Updating the parameters failed</translation>
    </message>
    <message>
        <source>更新参数失败！</source>
        <translation>Updating the parameters failed!</translation>
    </message>
    <message>
        <source>文件不合法，请选择rcfgx文件！</source>
        <translation>The file is not valid, choose an rcfgx file!</translation>
    </message>
    <message>
        <source>正在更新接收卡参数，请稍候。</source>
        <translation>Updating the receiving card parameters, please wait.</translation>
    </message>
    <message>
        <source>更新参数成功</source>
        <translation>Parameters updated</translation>
    </message>
    <message>
        <source>更新参数成功。</source>
        <translation>Parameters updated.</translation>
    </message>
    <message>
        <source>规格不同不支持参数更新</source>
        <translation>Cabinets of different specifications cannot be updated together</translation>
    </message>
    <message>
        <source>该备份数据不支持切换，继续切换，数据会清空，是否继续？</source>
        <translation>This backup data cannot be switched; switching clears it. Continue?</translation>
    </message>
    <message>
        <source>正在发送备份信息，请稍候。</source>
        <translation>The backup information is being sent, please wait.</translation>
    </message>
    <message>
        <source>设备不存在!</source>
        <translation>The device does not exist!</translation>
    </message>
    <message>
        <source>正在发送并固化备份信息到硬件，请稍候。</source>
        <translation>Sending the backup information to the hardware and making it permanent, please wait.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>The screen configuration has not been read from the hardware; configure the screens or reconnect.</translation>
    </message>
    <message>
        <source>当前无显示屏可配置，请配置显示屏.</source>
        <translation>There is no screen to configure; configure a screen.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Restore failure!</source>
        <translation>Restore failure!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请配置显示屏!</source>
        <translation>Please configure a screen!</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Correction type switched!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Switching the correction type failed!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡未应答（%2）</source>
        <translation>Receiving-card firmware update failed: %1 card(s) did not answer (%2)</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Solidifying failed: %1 receiving card(s) did not answer (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的版本不是%2（%3）</source>
        <translation>Receiving-card firmware update failed: %1 card(s) do not report version %2 (%3)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1张接收卡的型号尚未读到，未写入任何接收卡（%2）</source>
        <translation>Receiving-card firmware update failed: the model of %1 card(s) is not known yet; no card was written (%2)</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包缺少程序文件%1，未写入任何接收卡</source>
        <translation>Receiving-card firmware update failed: the package lacks the program file %1; no card was written</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1无法解密，未写入任何接收卡</source>
        <translation>Receiving-card firmware update failed: the program file %1 cannot be decrypted; no card was written</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序文件%1校验出错，未写入任何接收卡</source>
        <translation>Receiving-card firmware update failed: the program file %1 does not check; no card was written</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功：已写入%1张接收卡（%2）</source>
        <translation>Receiving-card firmware updated successfully: %1 card(s) written (%2)</translation>
    </message>
    <message>
        <source>%1；已写入%2张接收卡（%3）</source>
        <translation>%1; %2 card(s) written (%3)</translation>
    </message>
    <message>
        <source>配置保存失败：%1</source>
        <translation>The settings could not be saved: %1</translation>
    </message>
    <message>
        <source>设备交接文件保存失败：%1</source>
        <translation>The device hand-over file could not be saved: %1</translation>
    </message>
    <message>
        <source>K-Relay参数交接失败：%1</source>
        <translation>The K-Relay parameters could not be handed over: %1</translation>
    </message>
    <message>
        <source>命令文件无法写入：%1</source>
        <translation>The command file could not be written: %1</translation>
    </message>
    <message>
        <source>区域:%1x%2</source>
        <translation>Area:%1x%2</translation>
    </message>
    <message>
        <source>通讯服务恢复后，多批次校正未能恢复%1张接收卡的原设置，它们仍为校正时的设置（Gamma 1.0、亮度 FF、HD 05、校正关闭）：%2</source>
        <translation>The communication service is back, but the multi-batch correction could not give %1 receiving cards their own settings back; they still hold the correction&apos;s settings (gamma 1.0, brightness FF, HD 05, correction off): %2</translation>
    </message>
    <message>
        <source>未知操作</source>
        <translation>Unknown operation</translation>
    </message>
    <message>
        <source>硬件屏幕</source>
        <translation>Hardware screens</translation>
    </message>
    <message>
        <source>设备基本信息未读到</source>
        <translation>the device&apos;s base information was not read</translation>
    </message>
    <message>
        <source>EDID未读到</source>
        <translation>the EDID was not read</translation>
    </message>
    <message>
        <source>EDID的第一个详细时序没有总数，得不出刷新率</source>
        <translation>the EDID&apos;s first detailed timing has no total, so no refresh rate follows</translation>
    </message>
    <message>
        <source>%1 设备%2：%3</source>
        <translation>%1 device %2: %3</translation>
    </message>
    <message>
        <source>更新参数未完成：已写入%1张接收卡，%2张接收卡未应答（%3）</source>
        <translation>Parameters not fully updated: %1 receiving card(s) written, %2 receiving card(s) did not answer (%3)</translation>
    </message>
</context>
<context>
    <name>MonitorDialogChrome</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MonitorServerPause</name>
    <message>
        <source>监控服务未能暂停（其命令文件无法写入），其轮询可能干扰本次硬件操作。</source>
        <translation>The monitoring service could not be paused (its command file could not be written); its polling may interfere with this hardware operation.</translation>
    </message>
    <message>
        <source>监控服务未能恢复（其命令文件无法写入），监控可能一直暂停。</source>
        <translation>The monitoring service could not be resumed (its command file could not be written); monitoring may stay paused.</translation>
    </message>
</context>
<context>
    <name>MonitorWidget</name>
    <message>
        <source>实时监控</source>
        <translation>Real-time</translation>
    </message>
    <message>
        <source>误码率检测</source>
        <translation>Error Rate</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>监控配置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>智能控制</source>
        <translation>Smart Control</translation>
    </message>
    <message>
        <source>邮件告警</source>
        <translation>E-mail Alarm</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustDialog</name>
    <message>
        <source>调节方式</source>
        <translation>Adjustment method</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>手动调节</source>
        <translation>Manual adjustment</translation>
    </message>
    <message>
        <source>应用文件调节</source>
        <translation>Adjust from a file</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>文件路径为空，请重新选择。</source>
        <translation>The file path is empty, please choose again.</translation>
    </message>
    <message>
        <source>正在初始化...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>正在恢复...</source>
        <translation>Restoring...</translation>
    </message>
    <message>
        <source>初始化失败。</source>
        <translation>Failed to initialize.</translation>
    </message>
    <message>
        <source>调整文件无法使用：%1</source>
        <translation>The adjustment file cannot be used: %1</translation>
    </message>
</context>
<context>
    <name>MultiBatchAdjustMainWidget</name>
    <message>
        <source>Correction type switched.</source>
        <translation>Correction type switched.</translation>
    </message>
    <message>
        <source>Failed to switch the correction type.</source>
        <translation>Failed to switch the correction type.</translation>
    </message>
    <message>
        <source>MultiBatchAdjust</source>
        <translation>Multi-batch Adjustment</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>WindowSwitch</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solidify</translation>
    </message>
    <message>
        <source>Screen Display</source>
        <translation>Screen Display</translation>
    </message>
    <message>
        <source>Correct Type</source>
        <translation>Correction Type</translation>
    </message>
    <message>
        <source>Main Screen</source>
        <translation>Main Screen</translation>
    </message>
    <message>
        <source>Second Screen</source>
        <translation>Second Screen</translation>
    </message>
    <message>
        <source>Correction Off</source>
        <translation>Correction Off</translation>
    </message>
    <message>
        <source>Brightness Correction</source>
        <translation>Brightness Correction</translation>
    </message>
    <message>
        <source>Chroma Correction</source>
        <translation>Chroma Correction</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Import failed：invalid xml file!</source>
        <translation>Import failed: invalid XML file!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Regional data is not correct, please reset!</source>
        <translation>The area data does not fit these screens; please set the areas again!</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Save sucess!</source>
        <translation>Saved successfully!</translation>
    </message>
    <message>
        <source>Save fault!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Two batches have the same name.</source>
        <translation>Two batches have the same name.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Save successful!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Unable to save the adjusted data!</source>
        <translation>Unable to save the adjusted data!</translation>
    </message>
    <message>
        <source>Soliding...</source>
        <translation>Storing in flash...</translation>
    </message>
    <message>
        <source>Solid success!</source>
        <translation>Stored in flash.</translation>
    </message>
    <message>
        <source>Solid failure!</source>
        <translation>Storing in flash failed!</translation>
    </message>
</context>
<context>
    <name>MultiBatchCoefficientAdjustWidget</name>
    <message>
        <source>Results Show</source>
        <translation>Results Show</translation>
    </message>
    <message>
        <source>Parameter Adjustment</source>
        <translation>Parameter Adjustment</translation>
    </message>
    <message>
        <source>Color Temperature Adjustment</source>
        <translation>Color Temperature Adjustment</translation>
    </message>
    <message>
        <source>Application Adjustment Effect</source>
        <translation>Apply Changes</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Auto switch</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Start Adjustment</source>
        <translation>Start Adjustment</translation>
    </message>
    <message>
        <source>Adjustment Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Withdraw All Adjustment</source>
        <translation>Withdraw All</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Staturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Adjusting parameters, please wait.</source>
        <translation>Adjusting parameters, please wait.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Closing will cancel all adjustment data. Do you want to continue?</source>
        <translation>Closing will cancel all adjustment data. Do you want to continue?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Recovery parameters, please wait.</source>
        <translation>Restoring parameters, please wait.</translation>
    </message>
    <message>
        <source>Unable to start adjustment.</source>
        <translation>Unable to start adjustment.</translation>
    </message>
    <message>
        <source>Failed to convert the adjustment mode.</source>
        <translation>Failed to convert the adjustment mode.</translation>
    </message>
    <message>
        <source>Uploading coefficient, please wait.</source>
        <translation>Uploading coefficient, please wait.</translation>
    </message>
    <message>
        <source>No application area, please add the application area.</source>
        <translation>No application area, please add the application area.</translation>
    </message>
    <message>
        <source>Undo adjusting parameters, please wait.</source>
        <translation>Withdrawing the adjustment, please wait.</translation>
    </message>
    <message>
        <source>The cards did not take the coefficients.</source>
        <translation>The cards did not take the coefficients.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients this needs lie outside what the cards take.</source>
        <translation>Nothing was written: the coefficients this needs lie outside what the cards take.</translation>
    </message>
    <message>
        <source>Nothing was written: the coefficients the cards hold now cannot be inverted.</source>
        <translation>Nothing was written: the coefficients the cards hold now cannot be inverted.</translation>
    </message>
    <message>
        <source>The current adjustment parameters do not conform, Please adjust it again.</source>
        <translation>The current adjustment parameters do not fit; please adjust again.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>At least two batches are needed.</translation>
    </message>
    <message>
        <source>Batch %1 has no sample.</source>
        <translation>Batch %1 has no sample.</translation>
    </message>
    <message>
        <source>Batch %1 has no area.</source>
        <translation>Batch %1 has no area.</translation>
    </message>
    <message>
        <source>The area of batch %1 has no rectangle.</source>
        <translation>The area of batch %1 has no rectangle.</translation>
    </message>
    <message>
        <source>The primaries of batch %1 are not measured.</source>
        <translation>The primaries of batch %1 are not measured.</translation>
    </message>
    <message>
        <source>A measured primary lies outside its colour.</source>
        <translation>A measured primary lies outside its colour.</translation>
    </message>
</context>
<context>
    <name>MultiBatchGraphicsScene</name>
    <message>
        <source>添加采样区域</source>
        <translation>AddToSampleArea</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>RemoveSampleArea</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>AddToApplyArea</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>RemoveApplyArea</translation>
    </message>
</context>
<context>
    <name>MultiBatchInfoListWidget</name>
    <message>
        <source>批次名称</source>
        <translation>Batch Name</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Cancel All Selected</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selected All</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>无法删除。</source>
        <translation>It can not be remove.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是否删除当前选中批次的信息？</source>
        <translation>Do you want to delete the information of the current selected batch?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MultiBatchOriginalValueWidget</name>
    <message>
        <source>原始值设置</source>
        <translation>Original Value Setting</translation>
    </message>
    <message>
        <source>选择色度计</source>
        <translation>Colorimeter</translation>
    </message>
    <message>
        <source>色度测量精度</source>
        <translation>Measurement Accuracy of Chroma</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>颜色说明</source>
        <translation>Color Remark</translation>
    </message>
    <message>
        <source>当前批次采样区域颜色</source>
        <translation>This batch: sample</translation>
    </message>
    <message>
        <source>当前批次应用区域颜色</source>
        <translation>This batch: apply</translation>
    </message>
    <message>
        <source>当前批次已调节区域颜色</source>
        <translation>This batch: adjusted</translation>
    </message>
    <message>
        <source>其他批次采样区域颜色</source>
        <translation>Others: sample</translation>
    </message>
    <message>
        <source>其他批次应用区域颜色</source>
        <translation>Others: apply</translation>
    </message>
    <message>
        <source>其他批次已调节区域颜色</source>
        <translation>Others: adjusted</translation>
    </message>
    <message>
        <source>无色度计</source>
        <translation>None</translation>
    </message>
    <message>
        <source>其他色度计</source>
        <translation>Other</translation>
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
        <translation>Return</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>添加采样区域</source>
        <translation>+ Sample</translation>
    </message>
    <message>
        <source>移除采样区域</source>
        <translation>− Sample</translation>
    </message>
    <message>
        <source>添加应用区域</source>
        <translation>+ Apply</translation>
    </message>
    <message>
        <source>移除应用区域</source>
        <translation>− Apply</translation>
    </message>
    <message>
        <source>校正进行中</source>
        <translation>Adjustment in progress</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>区域大小</source>
        <translation>Area size</translation>
    </message>
    <message>
        <source>双击查看详情</source>
        <translation>Double-click to view details</translation>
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
        <translation>Parameter update</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>规格</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>来自本地rcfgx文件</source>
        <translation>From a local rcfgx file</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>箱体文件</source>
        <translation>Cabinet file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>文件路径不能为空!</source>
        <translation>The file path cannot be empty!</translation>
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
        <translation>Automatic</translation>
    </message>
    <message>
        <source>低延迟模式</source>
        <translation>Low latency</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>无法识别的图片格式。</source>
        <translation>The picture format is not recognised.</translation>
    </message>
    <message>
        <source>无法读取图片尺寸。</source>
        <translation>The picture size cannot be read.</translation>
    </message>
    <message>
        <source>图片尺寸过大（%1 × %2）。</source>
        <translation>The picture is too large (%1 × %2).</translation>
    </message>
    <message>
        <source>图片已损坏，无法读取。</source>
        <translation>The picture is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>无法打开图片文件。</source>
        <translation>The picture file cannot be opened.</translation>
    </message>
    <message>
        <source>图片文件过大。</source>
        <translation>The picture file is too large.</translation>
    </message>
</context>
<context>
    <name>PrestoreDataControl</name>
    <message>
        <source>正在处理其他预存画面操作，请稍候再试。</source>
        <translation>Another pre-stored picture operation is running, please try again later.</translation>
    </message>
    <message>
        <source>当前没有屏体数据，查看预存画面失败！</source>
        <translation>No screen data: viewing the pre-stored picture failed!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存图片失败！</source>
        <translation>No screen data: saving the picture failed!</translation>
    </message>
    <message>
        <source>当前没有屏体数据，保存参数失败！</source>
        <translation>No screen data: saving the parameters failed!</translation>
    </message>
    <message>
        <source>服务正在处理其他请求，请稍候再试。</source>
        <translation>The service is handling other requests, please try again later.</translation>
    </message>
    <message>
        <source>查看预存画面失败！请重试！</source>
        <translation>Viewing the pre-stored picture failed! Please try again!</translation>
    </message>
    <message>
        <source>保存图片失败！请重试！</source>
        <translation>Saving the picture failed! Please try again!</translation>
    </message>
    <message>
        <source>保存图片成功！</source>
        <translation>Picture saved!</translation>
    </message>
    <message>
        <source>发送开机时间失败！请重试！</source>
        <translation>Sending the start-up time failed! Please try again!</translation>
    </message>
    <message>
        <source>发送无信号画面模式失败！请重试！</source>
        <translation>Sending the no-signal picture mode failed! Please try again!</translation>
    </message>
    <message>
        <source>发送成功！</source>
        <translation>Sent!</translation>
    </message>
    <message>
        <source>保存到硬件失败！请重试！</source>
        <translation>Saving to the hardware failed! Please try again!</translation>
    </message>
    <message>
        <source>保存到硬件成功！</source>
        <translation>Saved to the hardware!</translation>
    </message>
</context>
<context>
    <name>PrestorePicDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>hide hints</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>hide output window</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[SHIFT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[SHIFT+H]:</translation>
    </message>
</context>
<context>
    <name>PrestorePictureSettingFrame</name>
    <message>
        <source>预存画面设置</source>
        <translation>Pre-stored Picture Settings</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>效果设置</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>全屏效果</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>单箱效果</source>
        <translation>Per cabinet</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>拉伸</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>开机画面</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>画面时间：</source>
        <translation>Picture time:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>网线断开</source>
        <translation>Network cable broken</translation>
    </message>
    <message>
        <source>无DVI信号</source>
        <translation>No DVI signal</translation>
    </message>
    <message>
        <source>黑屏</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>上一帧</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>预存画面</source>
        <translation>Stored</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>当前未获取到硬件中的配屏数据，请配屏或执行重连操作.</source>
        <translation>No screen configuration was read from the hardware. Please configure the screen or reconnect.</translation>
    </message>
    <message>
        <source>选择预存画面图片路径不可为空，请选择图片！</source>
        <translation>The pre-stored picture path must not be empty. Please choose a picture!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>选择预存画面图片无法加载，请重新选择！</source>
        <translation>The chosen pre-stored picture cannot be loaded. Please choose another!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>正在保存预存画面到硬件，请稍候。</source>
        <translation>Saving the pre-stored picture to the hardware, please wait.</translation>
    </message>
    <message>
        <source>正在保存参数，请稍候。</source>
        <translation>Saving the parameters, please wait.</translation>
    </message>
    <message>
        <source>预存画面按输出口保存：这些输出口上的全部接收卡都会保存该画面，其中%1张接收卡不在当前显示屏中。是否继续？</source>
        <translation>The pre-stored picture is stored per output port: every receiving card on these ports keeps it, %1 of them not in the current screen. Continue?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProjectArchive</name>
    <message>
        <source>文件不存在或不是有效的压缩文件。</source>
        <translation>The file does not exist or is not a valid archive.</translation>
    </message>
    <message>
        <source>压缩文件是空的。</source>
        <translation>The archive is empty.</translation>
    </message>
    <message>
        <source>压缩文件中有指向目标文件夹以外的条目。</source>
        <translation>The archive has entries that point outside the target folder.</translation>
    </message>
    <message>
        <source>压缩文件中有符号链接条目。</source>
        <translation>The archive has symbolic link entries.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过大。</source>
        <translation>An entry of the archive is too large.</translation>
    </message>
    <message>
        <source>压缩文件中的条目过多。</source>
        <translation>The archive has too many entries.</translation>
    </message>
    <message>
        <source>压缩文件已损坏。</source>
        <translation>The archive is damaged.</translation>
    </message>
    <message>
        <source>文件无法写入。</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>压缩文件中的条目 %1 过大：这类条目最多 %2 KB。</source>
        <translation>The archive entry %1 is too large: an entry of its kind holds at most %2 KB.</translation>
    </message>
</context>
<context>
    <name>ProjectToolWidget</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>RGBCoefficientAdjustWidget</name>
    <message>
        <source>Red Brightness</source>
        <translation>Red level</translation>
    </message>
    <message>
        <source>Green Component</source>
        <translation>Green mix</translation>
    </message>
    <message>
        <source>Blue Component</source>
        <translation>Blue mix</translation>
    </message>
    <message>
        <source>Red Component</source>
        <translation>Red mix</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Green level</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Blue level</translation>
    </message>
    <message>
        <source>Red Coefficent</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green Coefficent</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue Coefficent</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>RenameBatchItemDialog</name>
    <message>
        <source>批次重命名</source>
        <translation>Batch Rename</translation>
    </message>
    <message>
        <source>重命名：</source>
        <translation>Rename:</translation>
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
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>背视图</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>当前屏幕已禁止编辑，不能连线。</source>
        <translation>Editing of this screen is disabled; it cannot be wired.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>解组</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>ScreenBrightnessAdjustDialog</name>
    <message>
        <source>亮度调节</source>
        <translation>Brightness Adjustment</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>调节所有屏亮度：</source>
        <translation>Brightness of all screens:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>亮度发送失败，请检查设备连接！</source>
        <translation>The brightness was not sent. Please check the device connection!</translation>
    </message>
</context>
<context>
    <name>ScreenCanvasView</name>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
</context>
<context>
    <name>ScreenFileReader</name>
    <message>
        <source>箱体宽度</source>
        <translation>cabinet width</translation>
    </message>
    <message>
        <source>箱体高度</source>
        <translation>cabinet height</translation>
    </message>
    <message>
        <source>箱体位置</source>
        <translation>cabinet position</translation>
    </message>
    <message>
        <source>级联位置</source>
        <translation>chain position</translation>
    </message>
    <message>
        <source>输出口</source>
        <translation>output port</translation>
    </message>
    <message>
        <source>设备序号</source>
        <translation>device index</translation>
    </message>
    <message>
        <source>屏幕编号</source>
        <translation>screen number</translation>
    </message>
    <message>
        <source>%1的值“%2”不可能</source>
        <translation>impossible %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>一个箱体含有两个&lt;%1&gt;元素</source>
        <translation>a cabinet holds two &lt;%1&gt; elements</translation>
    </message>
    <message>
        <source>元素&lt;%1&gt;的嵌套比屏幕文件深</source>
        <translation>element &lt;%1&gt; nests deeper than a screen file does</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%2超出其设备</source>
        <translation>cabinet %1: output port %2 is beyond its device</translation>
    </message>
    <message>
        <source>第%1个箱体：输出口%3的级联位置%2被占用两次，级联会首尾相接</source>
        <translation>cabinet %1: chain position %2 of port %3 is taken twice, the chain would close on itself</translation>
    </message>
    <message>
        <source>比任何屏幕文件都大（%1字节）</source>
        <translation>larger than any screen file (%1 bytes)</translation>
    </message>
    <message>
        <source>不是格式正确的屏幕文件（第%1行）</source>
        <translation>not a well-formed screen file (line %1)</translation>
    </message>
    <message>
        <source>根元素是&lt;%1&gt;，而不是&lt;%2&gt;</source>
        <translation>the root element is &lt;%1&gt;, not &lt;%2&gt;</translation>
    </message>
    <message>
        <source>多于%1个箱体</source>
        <translation>more than %1 cabinets</translation>
    </message>
    <message>
        <source>屏幕没有编号</source>
        <translation>the screen has no number</translation>
    </message>
    <message>
        <source>无法打开%1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大（%2字节）</source>
        <translation>%1 is larger than any screen file (%2 bytes)</translation>
    </message>
    <message>
        <source>%1比任何屏幕文件都大</source>
        <translation>%1 is larger than any screen file</translation>
    </message>
    <message>
        <source>第%1个箱体：位置(%2, %3)不在画布上</source>
        <translation>cabinet %1: position (%2, %3) lies off the canvas</translation>
    </message>
</context>
<context>
    <name>ScreenScaleFrame</name>
    <message>
        <source>启用缩放</source>
        <translation>Enable scaling</translation>
    </message>
    <message>
        <source>自动全屏缩放</source>
        <translation>Auto full screen</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>输入截取</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>输出窗口</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>ScreenScene</name>
    <message>
        <source>接收卡参数回读只支持单个箱体操作。</source>
        <translation>Receiving-card parameters can be read back for one cabinet at a time only.</translation>
    </message>
    <message>
        <source>接收卡固件程序回读只支持单个箱体操作。</source>
        <translation>Receiving-card firmware can be read back for one cabinet at a time only.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>箱体厂家或型号名称无效。</source>
        <translation>The cabinet maker or type name is not valid.</translation>
    </message>
    <message>
        <source>当前已经添加</source>
        <translation>Added so far: </translation>
    </message>
    <message>
        <source>个箱体,</source>
        <translation> cabinets; </translation>
    </message>
    <message>
        <source>单屏最多只能添加</source>
        <translation>a screen holds at most </translation>
    </message>
    <message>
        <source>最后一次添加箱体操作撤销。</source>
        <translation>the last addition is undone.</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能断开连线</source>
        <translation>No cabinet or line is selected; nothing can be disconnected</translation>
    </message>
    <message>
        <source>当前没有选中箱体或连线，不能反转连线</source>
        <translation>No cabinet or line is selected; nothing can be reversed</translation>
    </message>
    <message>
        <source>反转连线只能操作连续箱体或单个连线。</source>
        <translation>Only consecutive cabinets or a single line can be reversed.</translation>
    </message>
    <message>
        <source>只选中一个箱体不能反转连线。</source>
        <translation>A single selected cabinet cannot be reversed.</translation>
    </message>
    <message>
        <source>屏幕文件无法加载：</source>
        <translation>The screen file cannot be loaded: </translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>画布 1:1</source>
        <translation>Canvas 1:1</translation>
    </message>
    <message>
        <source>禁止编辑</source>
        <translation>Disable editing</translation>
    </message>
    <message>
        <source>显示连线</source>
        <translation>Show lines</translation>
    </message>
    <message>
        <source>发送卡信息</source>
        <translation>Sending card info</translation>
    </message>
    <message>
        <source>接收卡序号</source>
        <translation>Receiving card number</translation>
    </message>
    <message>
        <source>网口信息</source>
        <translation>Port info</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>界面收缩</source>
        <translation>Collapse panels</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除连接</source>
        <translation>Delete connection</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>置顶</source>
        <translation>Bring to top</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Send to bottom</translation>
    </message>
    <message>
        <source>更新参数</source>
        <translation>Update parameters</translation>
    </message>
    <message>
        <source>回读参数</source>
        <translation>Read back parameters</translation>
    </message>
    <message>
        <source>箱体信息</source>
        <translation>Cabinet info</translation>
    </message>
    <message>
        <source>添加到组合</source>
        <translation>Add to group</translation>
    </message>
    <message>
        <source>部分箱体超出当前分辨率，不进行连线。</source>
        <translation>Some cabinets lie beyond the current resolution; they are not wired.</translation>
    </message>
    <message>
        <source>部分箱体超出当前网口带载，不进行连线。</source>
        <translation>Some cabinets exceed the current port&apos;s load; they are not wired.</translation>
    </message>
    <message>
        <source>当前没有选中箱体，不能连线。</source>
        <translation>No cabinet is selected; nothing can be wired.</translation>
    </message>
    <message>
        <source>选择箱体太多，对齐操作最多能操作512个箱体。</source>
        <translation>Too many cabinets are selected: alignment handles at most 512 cabinets.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>是否清空当前屏幕?</source>
        <translation>Clear the current screen?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>箱体规格不同，不能置换。</source>
        <translation>The cabinet sizes differ: cannot replace.</translation>
    </message>
    <message>
        <source>该组名已经存在，请重新输入！</source>
        <translation>This group name already exists. Please enter another one!</translation>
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
        <translation>Tips</translation>
    </message>
    <message>
        <source>本地包含屏体亮暗线数据文件，是否加载？</source>
        <translation>Local seam data files of the screen exist. Load them?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存成功。</source>
        <translation>Seam adjustment data saved.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存失败，请先固化亮暗线调节参数。</source>
        <translation>Save failed. Solidify the seam adjustment parameters first.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>无亮暗线调节参数，保存失败。</source>
        <translation>No seam adjustment parameters; save failed.</translation>
    </message>
    <message>
        <source>亮暗线调节数据保存失败。</source>
        <translation>Saving the seam adjustment data failed.</translation>
    </message>
    <message>
        <source>调节数据未发送，是否继续关闭？</source>
        <translation>The adjustment data were not sent. Close anyway?</translation>
    </message>
    <message>
        <source>发送数据未固化，是否继续关闭？</source>
        <translation>The sent data were not solidified. Close anyway?</translation>
    </message>
    <message>
        <source>固化数据未保存，是否继续关闭？</source>
        <translation>The solidified data were not saved. Close anyway?</translation>
    </message>
    <message>
        <source>发送数据未固化，固化至用户区还是工厂区？</source>
        <translation>The sent data were not solidified. Solidify to the user area or the factory area?</translation>
    </message>
    <message>
        <source>用户区</source>
        <translation>User area</translation>
    </message>
    <message>
        <source>工厂区</source>
        <translation>Factory area</translation>
    </message>
    <message>
        <source>关闭不固化</source>
        <translation>Close only</translation>
    </message>
    <message>
        <source>正在恢复Gamma，请稍候。</source>
        <translation>Restoring the gamma tables, please wait.</translation>
    </message>
    <message>
        <source>亮暗线调节</source>
        <translation>Seam Adjustment</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore down</translation>
    </message>
    <message>
        <source>行列同时选</source>
        <translation>Select rows and columns</translation>
    </message>
    <message>
        <source>列选</source>
        <translation>Select columns</translation>
    </message>
    <message>
        <source>行选</source>
        <translation>Select rows</translation>
    </message>
    <message>
        <source>单边选择</source>
        <translation>One-side selection</translation>
    </message>
    <message>
        <source>双边选择</source>
        <translation>Two-side selection</translation>
    </message>
    <message>
        <source>箱体模式</source>
        <translation>Cabinet mode</translation>
    </message>
    <message>
        <source>灯板模式</source>
        <translation>Panel mode</translation>
    </message>
    <message>
        <source>清除选中状态</source>
        <translation>Clear the selection</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Erase all seam effects</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Erase the selected seam effects</translation>
    </message>
    <message>
        <source>键盘快捷键</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>隐藏/显示选择区</source>
        <translation>Hide or show the selection area</translation>
    </message>
    <message>
        <source>显示打屏窗口</source>
        <translation>Show the test pattern window</translation>
    </message>
    <message>
        <source>显示编号</source>
        <translation>Show zone numbers</translation>
    </message>
    <message>
        <source>选中显示虚线框</source>
        <translation>Mark the selection</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Screen colour</translation>
    </message>
    <message>
        <source>校正类型</source>
        <translation>Correction type</translation>
    </message>
    <message>
        <source>关闭校正</source>
        <translation>Correction off</translation>
    </message>
    <message>
        <source>色度校正</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>亮度校正</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>屏显位置</source>
        <translation>Screen position</translation>
    </message>
    <message>
        <source>主显示</source>
        <translation>Main display</translation>
    </message>
    <message>
        <source>扩展显示</source>
        <translation>Extended display</translation>
    </message>
    <message>
        <source>启用Gamma</source>
        <translation>Enable gamma</translation>
    </message>
    <message>
        <source>精度选择</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>选中区域参数调节</source>
        <translation>Selected seams&apos; factor</translation>
    </message>
    <message>
        <source>实时发送</source>
        <translation>Send at once</translation>
    </message>
    <message>
        <source>未处理</source>
        <translation>Not processed</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>已调值</source>
        <translation>Adjusted</translation>
    </message>
    <message>
        <source>调值并选中</source>
        <translation>Adjusted, selected</translation>
    </message>
    <message>
        <source>固化至工厂区</source>
        <translation>To factory</translation>
    </message>
    <message>
        <source>加载工厂区</source>
        <translation>Load factory</translation>
    </message>
    <message>
        <source>加载用户区</source>
        <translation>Load user</translation>
    </message>
    <message>
        <source>关闭调节</source>
        <translation>Close adjust</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>固化</source>
        <translation>Solidify</translation>
    </message>
    <message>
        <source>固化至用户区</source>
        <translation>To user</translation>
    </message>
    <message>
        <source>正在初始化信息。</source>
        <translation>Initialising, please wait.</translation>
    </message>
    <message>
        <source>初始化失败！</source>
        <translation>Initialisation failed!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>提示：没有可调节的边。</source>
        <translation>Tip: there is no seam to adjust.</translation>
    </message>
    <message>
        <source>提示：正在发送，请稍候。</source>
        <translation>Tip: sending, please wait.</translation>
    </message>
    <message>
        <source>提示：发送失败。</source>
        <translation>Tip: sending failed.</translation>
    </message>
    <message>
        <source>提示：接收卡的边缝系数未知，请输入调节值。</source>
        <translation>Tip: the seam factors the receiving cards hold are unknown; type a value.</translation>
    </message>
    <message>
        <source>提示：读取接收卡的边缝系数失败，请输入调节值。</source>
        <translation>Tip: the seam factors could not be read from the receiving cards; type a value.</translation>
    </message>
    <message>
        <source>正在发送请稍候。</source>
        <translation>Sending, please wait.</translation>
    </message>
    <message>
        <source>是否固化？</source>
        <translation>Solidify?</translation>
    </message>
    <message>
        <source>正在固化请稍候。</source>
        <translation>Solidifying, please wait.</translation>
    </message>
    <message>
        <source>固化失败。</source>
        <translation>Solidifying failed.</translation>
    </message>
    <message>
        <source>固化失败：%1张接收卡未应答（%2）</source>
        <translation>Solidifying failed: %1 receiving card(s) did not answer (%2)</translation>
    </message>
    <message>
        <source>是否固化至用户区？</source>
        <translation>Solidify to the user area?</translation>
    </message>
    <message>
        <source>是否固化至工厂区？</source>
        <translation>Solidify to the factory area?</translation>
    </message>
    <message>
        <source>正在固化至工厂区，请稍候。</source>
        <translation>Solidifying to the factory area, please wait.</translation>
    </message>
    <message>
        <source>固化至工厂区失败！</source>
        <translation>Solidifying to the factory area failed!</translation>
    </message>
    <message>
        <source>固化至用户区成功！</source>
        <translation>Solidified to the user area!</translation>
    </message>
    <message>
        <source>固化成功！</source>
        <translation>Solidified!</translation>
    </message>
    <message>
        <source>固化至工厂区成功！</source>
        <translation>Solidified to the factory area!</translation>
    </message>
    <message>
        <source>加载工厂区失败！</source>
        <translation>Loading the factory area failed!</translation>
    </message>
    <message>
        <source>正在加载工厂区，请稍候。</source>
        <translation>Loading the factory area, please wait.</translation>
    </message>
    <message>
        <source>加载用户区失败！</source>
        <translation>Loading the user area failed!</translation>
    </message>
    <message>
        <source>正在加载用户区，请稍候。</source>
        <translation>Loading the user area, please wait.</translation>
    </message>
    <message>
        <source>加载工厂区成功！</source>
        <translation>Factory area loaded!</translation>
    </message>
    <message>
        <source>加载用户区成功！</source>
        <translation>User area loaded!</translation>
    </message>
    <message>
        <source>正在关闭调节，请稍候。</source>
        <translation>Closing the adjustment, please wait.</translation>
    </message>
    <message>
        <source>关闭调节失败！</source>
        <translation>Closing the adjustment failed!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Switching the correction type failed!</translation>
    </message>
    <message>
        <source>提示：再次点击</source>
        <translation>Tip: press </translation>
    </message>
    <message>
        <source>清除选中边缝效果。</source>
        <translation> again to erase the selected seam effects.</translation>
    </message>
    <message>
        <source>是否清除选中边缝效果？</source>
        <translation>Erase the selected seam effects?</translation>
    </message>
    <message>
        <source>提示：正在清除选中边缝效果，请稍候。</source>
        <translation>Tip: erasing the selected seam effects, please wait.</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败。</source>
        <translation>Tip: erasing the selected seam effects failed.</translation>
    </message>
    <message>
        <source>清除所有边缝效果。</source>
        <translation> again to erase all seam effects.</translation>
    </message>
    <message>
        <source>是否清除所有边缝效果？</source>
        <translation>Erase all seam effects?</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败。</source>
        <translation>Tip: erasing all seam effects failed.</translation>
    </message>
    <message>
        <source>提示：清除所有边缝效果失败！</source>
        <translation>Tip: erasing all seam effects failed!</translation>
    </message>
    <message>
        <source>提示：清除选中边缝效果失败！</source>
        <translation>Tip: erasing the selected seam effects failed!</translation>
    </message>
    <message>
        <source>本地屏体亮暗线数据文件有误，未加载：</source>
        <translation>The screen&apos;s local seam data file is faulty and was not loaded: </translation>
    </message>
</context>
<context>
    <name>SeamAdjustRestoreDialog</name>
    <message>
        <source>恢复亮暗线</source>
        <translation>Restore Seam Corrections</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>亮暗线调节文件</source>
        <translation>Seam file</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>文件中的设备</source>
        <translation>Devices in the file</translation>
    </message>
    <message>
        <source>在线的设备</source>
        <translation>Online devices</translation>
    </message>
    <message>
        <source>提示:文件中的设备和当前显示屏中的设备不一致，需要设备匹配后进行还原</source>
        <translation>Note: the devices in the file differ from those of the screen; match the devices before restoring</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Repeal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>请选择正确的亮暗线调节文件.</source>
        <translation>Please select a valid seam file.</translation>
    </message>
    <message>
        <source>文件中的箱体记录不完整。</source>
        <translation>A cabinet record in the file is incomplete.</translation>
    </message>
    <message>
        <source>请先进行撤销操作.</source>
        <translation>Please repeal first.</translation>
    </message>
    <message>
        <source>请先为文件中的每台设备选择在线的设备.</source>
        <translation>Please choose an online device for every device of the file first.</translation>
    </message>
    <message>
        <source>正在还原亮暗线，请稍候。</source>
        <translation>Restoring seam corrections, please wait.</translation>
    </message>
    <message>
        <source>请先进行还原操作.</source>
        <translation>Please restore first.</translation>
    </message>
    <message>
        <source>正在撤销亮暗线，请稍候。</source>
        <translation>Repealing seam corrections, please wait.</translation>
    </message>
    <message>
        <source>撤销亮暗线失败.</source>
        <translation>Repealing the seam corrections failed.</translation>
    </message>
    <message>
        <source>还原亮暗线失败.</source>
        <translation>Restoring the seam corrections failed.</translation>
    </message>
    <message>
        <source>撤销亮暗线成功.</source>
        <translation>The seam corrections were repealed.</translation>
    </message>
    <message>
        <source>还原亮暗线成功.</source>
        <translation>The seam corrections were restored.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1 不在该屏上。</source>
        <translation>Cabinet %1 of the file is not on this screen.</translation>
    </message>
    <message>
        <source>文件中的箱体 %1：%2</source>
        <translation>Cabinet %1 of the file: %2</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>SeamAdjustSession</name>
    <message>
        <source>调节分区 %1 的箱体 %2 不在该屏上。</source>
        <translation>Cabinet %2 of adjustment zone %1 is not on this screen.</translation>
    </message>
    <message>
        <source>箱体 %1 不在该屏上。</source>
        <translation>Cabinet %1 is not on this screen.</translation>
    </message>
</context>
<context>
    <name>SeamDataSerializer</name>
    <message>
        <source>不是边缝数据文件。</source>
        <translation>This is not a seam data file.</translation>
    </message>
    <message>
        <source>边缝数据文件的版本 %1 不受支持。</source>
        <translation>Seam data file version %1 is not supported.</translation>
    </message>
    <message>
        <source>边缝数据文件不完整。</source>
        <translation>The seam data file is incomplete.</translation>
    </message>
    <message>
        <source>边缝数据文件中的名称无效。</source>
        <translation>The name stored in the seam data file is invalid.</translation>
    </message>
    <message>
        <source>边缝数据文件末尾有多余的数据。</source>
        <translation>The seam data file has extra data at its end.</translation>
    </message>
    <message>
        <source>边缝数据文件不存在：%1</source>
        <translation>The seam data file does not exist: %1</translation>
    </message>
    <message>
        <source>无法打开边缝数据文件：%1</source>
        <translation>Cannot open the seam data file: %1</translation>
    </message>
    <message>
        <source>边缝数据文件过大。</source>
        <translation>The seam data file is too large.</translation>
    </message>
    <message>
        <source>无法写入边缝数据文件：%1</source>
        <translation>Cannot write the seam data file: %1</translation>
    </message>
    <message>
        <source>调节分区 %1：%2</source>
        <translation>Adjustment zone %1: %2</translation>
    </message>
    <message>
        <source>调节系数 %1 超出范围：换算后的系数须为 %2 至 %3。</source>
        <translation>Correction factor %1 is out of range: the converted coefficient must be %2 to %3.</translation>
    </message>
    <message>
        <source>调节区域 %1 的大小无效。</source>
        <translation>Corrected area %1 has an invalid size.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出接收卡的范围。</source>
        <translation>Corrected area %1 lies outside the receiving card&apos;s range.</translation>
    </message>
    <message>
        <source>调节区域 %1 超出箱体 (%2 × %3)。</source>
        <translation>Corrected area %1 lies outside the cabinet (%2 × %3).</translation>
    </message>
    <message>
        <source>边缝类型 %1 无效。</source>
        <translation>Seam type %1 is invalid.</translation>
    </message>
    <message>
        <source>调节分区 %1 的大小无效。</source>
        <translation>Adjustment zone %1 has an invalid size.</translation>
    </message>
    <message>
        <source>调节分区 %1 超出箱体 (%2 × %3)。</source>
        <translation>Adjustment zone %1 lies outside the cabinet (%2 × %3).</translation>
    </message>
    <message>
        <source>文件中没有边缝数据。</source>
        <translation>The file holds no seam data.</translation>
    </message>
</context>
<context>
    <name>SeamDataWidget</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>hide tips</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>extended mode</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>copy mode</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>hide the test pattern</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[SHIFT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[SHIFT+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[SHIFT+H]:</translation>
    </message>
</context>
<context>
    <name>SeamDetailFrame</name>
    <message>
        <source>灯点详情</source>
        <translation>Lamp details</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneLineItem</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>是否应用到所有箱体的边？</source>
        <translation>Apply to the edges of all cabinets?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SeamRectZoneViewWidget</name>
    <message>
        <source>设备已变更，请重新连接，重新连接请单击此处，取消请关闭。</source>
        <translation>The devices have changed. Click here to reconnect, or close to cancel.</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit to view</translation>
    </message>
</context>
<context>
    <name>SeamShortCutKeyDialog</name>
    <message>
        <source>快捷键设置</source>
        <translation>Shortcut Keys</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode selection</translation>
    </message>
    <message>
        <source>边缝选择(↑/↓/←/→)</source>
        <translation>Seam selection (↑/↓/←/→)</translation>
    </message>
    <message>
        <source>边缝调节</source>
        <translation>Seam adjustment</translation>
    </message>
    <message>
        <source>清除选中边缝效果</source>
        <translation>Erase the selected seam effects</translation>
    </message>
    <message>
        <source>清除所有边缝效果</source>
        <translation>Erase all seam effects</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>模式选择快捷键不可为空！</source>
        <translation>The mode selection shortcut may not be empty!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置无效！</source>
        <translation>The mode selection shortcut is invalid!</translation>
    </message>
    <message>
        <source>模式选择快捷键设置重复！</source>
        <translation>The mode selection shortcut is used twice!</translation>
    </message>
    <message>
        <source>边缝选择快捷键不可为空！</source>
        <translation>The seam selection shortcuts may not be empty!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置无效！</source>
        <translation>The seam selection shortcuts are invalid!</translation>
    </message>
    <message>
        <source>边缝选择快捷键设置重复！</source>
        <translation>The seam selection shortcuts are used twice!</translation>
    </message>
    <message>
        <source>边缝调节快捷键不可为空！</source>
        <translation>The seam adjustment shortcut may not be empty!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置无效！</source>
        <translation>The seam adjustment shortcut is invalid!</translation>
    </message>
    <message>
        <source>边缝调节快捷键设置重复！</source>
        <translation>The seam adjustment shortcut is used twice!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键不可为空！</source>
        <translation>The erase-selected shortcut may not be empty!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置无效！</source>
        <translation>The erase-selected shortcut is invalid!</translation>
    </message>
    <message>
        <source>清除选中边缝效果快捷键设置重复！</source>
        <translation>The erase-selected shortcut is used twice!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键不可为空！</source>
        <translation>The erase-all shortcut may not be empty!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置无效！</source>
        <translation>The erase-all shortcut is invalid!</translation>
    </message>
    <message>
        <source>清除所有边缝效果快捷键设置重复！</source>
        <translation>The erase-all shortcut is used twice!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>SeamWindowJob</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>显示屏已变更，是否关闭当前调节界面？</source>
        <translation>The screen has changed. Close the adjustment window?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>通讯服务恢复后，%1张接收卡未能恢复原Gamma表，仍为亮暗线调节时的Gamma（%2）</source>
        <translation>The communication service is back, but %1 receiving cards did not get their own gamma table back and still hold the seam adjustment&apos;s gamma (%2)</translation>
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
        <translation>Auto switch</translation>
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
        <translation>Current source</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>SpliteCabinetFrame</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>区域拆分</source>
        <translation>Area Split</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏提示</source>
        <translation>hide hints</translation>
    </message>
    <message>
        <source>扩屏模式</source>
        <translation>Extend mode</translation>
    </message>
    <message>
        <source>复制模式</source>
        <translation>copy mode</translation>
    </message>
    <message>
        <source>隐藏打屏窗口</source>
        <translation>hide the preview window</translation>
    </message>
    <message>
        <source>[SHIFT+F1]:</source>
        <translation>[SHIFT+F1]:</translation>
    </message>
    <message>
        <source>[SHIFT+E]:</source>
        <translation>[SHIFT+E]:</translation>
    </message>
    <message>
        <source>[SHIFT+H]:</source>
        <translation>[SHIFT+H]:</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TestScreenDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>屏显颜色</source>
        <translation>Screen colour</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>ToolMenuWidget</name>
    <message>
        <source>计算器</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>测试工具</source>
        <translation>Test Tool</translation>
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
        <translation>Red level</translation>
    </message>
    <message>
        <source>Green Brightness</source>
        <translation>Green level</translation>
    </message>
    <message>
        <source>Blue Brightness</source>
        <translation>Blue level</translation>
    </message>
</context>
<context>
    <name>connectNetPortPublic</name>
    <message>
        <source>Port Name: </source>
        <translation>Port Name: </translation>
    </message>
    <message>
        <source>Device ID: </source>
        <translation>Device ID: </translation>
    </message>
    <message>
        <source>BackUp PortID: </source>
        <translation>Backup Port ID: </translation>
    </message>
</context>
<context>
    <name>helpAbout</name>
    <message>
        <source>欢迎使用Tessmate</source>
        <translation>Welcome to Tessmate </translation>
    </message>
    <message>
        <source>，如果您在使用过程中遇到什么问题或有什么意见，请您及时反馈给我们，我们会在第一时间给您答复。</source>
        <translation>. If you run into any problem or have any suggestion while using it, please let us know; we will answer you as soon as we can.</translation>
    </message>
    <message>
        <source>技术支持邮件：%1。</source>
        <translation>Technical support e-mail: %1.</translation>
    </message>
    <message>
        <source>查看许可协议</source>
        <translation>View the licence agreement</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>接收卡状态</source>
        <translation>Receiving card status</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Monitor card status</translation>
    </message>
    <message>
        <source>接收卡冗余生效</source>
        <translation>Receiving card redundancy in effect</translation>
    </message>
    <message>
        <source>接收卡正常</source>
        <translation>Receiving card normal</translation>
    </message>
    <message>
        <source>监控卡正常</source>
        <translation>Monitor card normal</translation>
    </message>
    <message>
        <source>监控卡异常</source>
        <translation>Monitor card abnormal</translation>
    </message>
</context>
<context>
    <name>monitorhub::CabinetsItemToolTipWidget</name>
    <message>
        <source>双击查看详情</source>
        <translation>Double-click for details</translation>
    </message>
    <message>
        <source>连接：</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>湿度：</source>
        <translation>Humidity:</translation>
    </message>
    <message>
        <source>电压：</source>
        <translation>Voltage:</translation>
    </message>
    <message>
        <source>风扇：</source>
        <translation>Fan:</translation>
    </message>
    <message>
        <source>电源：</source>
        <translation>Power supply:</translation>
    </message>
    <message>
        <source>箱门：</source>
        <translation>Cabinet door:</translation>
    </message>
    <message>
        <source>烟雾：</source>
        <translation>Smoke:</translation>
    </message>
    <message>
        <source>排线: </source>
        <translation>Ribbon cable: </translation>
    </message>
</context>
<context>
    <name>monitorhub::CardConfigDialog</name>
    <message>
        <source>风扇配置</source>
        <translation>Fan Configuration</translation>
    </message>
    <message>
        <source>电源配置</source>
        <translation>Power Configuration</translation>
    </message>
    <message>
        <source>监控卡配置</source>
        <translation>Monitor Card Configuration</translation>
    </message>
</context>
<context>
    <name>monitorhub::DataSourceConfigDialog</name>
    <message>
        <source>温度配置</source>
        <translation>Temperature Configuration</translation>
    </message>
    <message>
        <source>湿度配置</source>
        <translation>Humidity Configuration</translation>
    </message>
    <message>
        <source>电压配置</source>
        <translation>Voltage Configuration</translation>
    </message>
    <message>
        <source>接收卡温度</source>
        <translation>Receiving card temperature</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Module temperature</translation>
    </message>
    <message>
        <source>HUB温度</source>
        <translation>HUB temperature</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Monitor card humidity</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Module humidity</translation>
    </message>
    <message>
        <source>HUB湿度</source>
        <translation>HUB humidity</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Receiving card voltage</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Monitor card voltage</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Module voltage</translation>
    </message>
    <message>
        <source>HUB电压</source>
        <translation>HUB voltage</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorInfoWidget</name>
    <message>
        <source>冗余生效</source>
        <translation>Redundancy in effect</translation>
    </message>
    <message>
        <source>信号源无信号</source>
        <translation>No input signal</translation>
    </message>
    <message>
        <source>单击查看详情</source>
        <translation>Click to view details</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceMonitorWidget</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>热备份</source>
        <translation>Hot Backup</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Input Source</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>monitorhub::DeviceWidget</name>
    <message>
        <source>设为主设备</source>
        <translation>Set as master device</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>monitorhub::ErrorRateCheck</name>
    <message>
        <source>刷新次数:</source>
        <translation>Reads:</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>正在刷新误码率信息...</source>
        <translation>Refreshing the error rates...</translation>
    </message>
    <message>
        <source>误码率信息刷新失败！</source>
        <translation>Refreshing the error rates failed!</translation>
    </message>
    <message>
        <source>误码率信息刷新成功！</source>
        <translation>Error rates refreshed!</translation>
    </message>
    <message>
        <source>故障</source>
        <translation>Fault</translation>
    </message>
</context>
<context>
    <name>monitorhub::FanConfigCenterContentWidget</name>
    <message>
        <source>风扇个数</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>脉冲个数</source>
        <translation>Pulses</translation>
    </message>
    <message>
        <source>个/转</source>
        <translation>/ rev</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Select the cards to set!</translation>
    </message>
</context>
<context>
    <name>monitorhub::LampPanelMonitorWidget</name>
    <message>
        <source>灯板检测</source>
        <translation>Lamp panel check</translation>
    </message>
</context>
<context>
    <name>monitorhub::LineChartWidget</name>
    <message>
        <source>误码率统计</source>
        <translation>Error-rate statistics</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>误码率(个/秒)</source>
        <translation>Errors (per second)</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorChannelPanel</name>
    <message>
        <source>第一路</source>
        <translation>Ch. 1</translation>
    </message>
    <message>
        <source>第二路</source>
        <translation>Ch. 2</translation>
    </message>
    <message>
        <source>第三路</source>
        <translation>Ch. 3</translation>
    </message>
    <message>
        <source>第四路</source>
        <translation>Ch. 4</translation>
    </message>
    <message>
        <source>第五路</source>
        <translation>Ch. 5</translation>
    </message>
    <message>
        <source>第六路</source>
        <translation>Ch. 6</translation>
    </message>
    <message>
        <source>第七路</source>
        <translation>Ch. 7</translation>
    </message>
    <message>
        <source>第八路</source>
        <translation>Ch. 8</translation>
    </message>
    <message>
        <source>第九路</source>
        <translation>Ch. 9</translation>
    </message>
    <message>
        <source>第十路</source>
        <translation>Ch. 10</translation>
    </message>
    <message>
        <source>第十一路</source>
        <translation>Ch. 11</translation>
    </message>
    <message>
        <source>第十二路</source>
        <translation>Ch. 12</translation>
    </message>
    <message>
        <source>第十三路</source>
        <translation>Ch. 13</translation>
    </message>
    <message>
        <source>第十四路</source>
        <translation>Ch. 14</translation>
    </message>
    <message>
        <source>第十五路</source>
        <translation>Ch. 15</translation>
    </message>
    <message>
        <source>第十六路</source>
        <translation>Ch. 16</translation>
    </message>
    <message>
        <source>风扇监控</source>
        <translation>Fan monitoring</translation>
    </message>
    <message>
        <source>电源监控</source>
        <translation>Power monitoring</translation>
    </message>
    <message>
        <source>接收卡电源监控</source>
        <translation>Receiving card power monitoring</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigCenterContentWidget</name>
    <message>
        <source>连接监控卡</source>
        <translation>Monitor card connected</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Select the cards to set!</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorConfigWidget</name>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>风扇</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>误码率</source>
        <translation>Error rate</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Cabinet door</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>排线</source>
        <translation>Ribbon cable</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>故障检测</source>
        <translation>Fault detection</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>个</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Auto refresh</translation>
    </message>
    <message>
        <source>刷新周期:</source>
        <translation>Refresh cycle:</translation>
    </message>
    <message>
        <source>重试次数:</source>
        <translation>Retries:</translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation>Device configuration</translation>
    </message>
    <message>
        <source>冗余状态</source>
        <translation>Redundancy status</translation>
    </message>
    <message>
        <source>信号源状态</source>
        <translation>Input signal status</translation>
    </message>
    <message>
        <source>显示屏配置</source>
        <translation>Screen configuration</translation>
    </message>
    <message>
        <source>监控卡状态</source>
        <translation>Monitor cards</translation>
    </message>
    <message>
        <source>HUB状态</source>
        <translation>HUB status</translation>
    </message>
    <message>
        <source>灯板状态</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1 转/分</source>
        <translation>%1 RPM</translation>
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
        <translation>System default</translation>
    </message>
</context>
<context>
    <name>monitorhub::MonitorDevSourceCfg</name>
    <message>
        <source>输入源配置</source>
        <translation>Input Source Configuration</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Source </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>信号源选择错误！</source>
        <translation>has a wrong source choice!</translation>
    </message>
</context>
<context>
    <name>monitorhub::PowerConfigCenterContentWidget</name>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>接收卡电源</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>监控卡电源</source>
        <translation>Monitor card</translation>
    </message>
    <message>
        <source>电源路数</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>请选中需要设置的接收卡！</source>
        <translation>Select the cards to set!</translation>
    </message>
</context>
<context>
    <name>monitorhub::RealTimeMonitor</name>
    <message>
        <source>实时监控刷新失败!</source>
        <translation>Refreshing the real-time monitoring failed!</translation>
    </message>
    <message>
        <source>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;请点击“刷新”获取监控数据</source>
        <translation>&lt;a style=&apos;color: rgb(245,154,69);font: SimSun Arial;&apos; href=&quot;请点击“刷新”获取监控数据&quot;&gt;Click “Refresh” to get the monitoring data</translation>
    </message>
    <message>
        <source>正在刷新实时监控...</source>
        <translation>Refreshing the real-time monitoring...</translation>
    </message>
    <message>
        <source>实时监控刷新成功!</source>
        <translation>Real-time monitoring refreshed!</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScreenBoxSelecte</name>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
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
        <translation>Fault</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>连接状态统计</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>温度状态统计</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>湿度状态统计</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>电压状态统计</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>风扇状态统计</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>电源状态统计</source>
        <translation>Power supplies</translation>
    </message>
    <message>
        <source>箱门状态统计</source>
        <translation>Cabinet doors</translation>
    </message>
    <message>
        <source>烟雾状态统计</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>排线状态统计</source>
        <translation>Ribbon cables</translation>
    </message>
</context>
<context>
    <name>monitorhub::ScrollWidgetContent</name>
    <message>
        <source>接收卡温度</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>Hub温度</source>
        <translation>Hub card</translation>
    </message>
    <message>
        <source>平均数温度</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>灯板温度</source>
        <translation>Lamp panel</translation>
    </message>
    <message>
        <source>Hub湿度</source>
        <translation>Hub card</translation>
    </message>
    <message>
        <source>监控卡湿度</source>
        <translation>Monitor card</translation>
    </message>
    <message>
        <source>平均数湿度</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>灯板湿度</source>
        <translation>Lamp panel</translation>
    </message>
    <message>
        <source>接收卡电压</source>
        <translation>Receiving card</translation>
    </message>
    <message>
        <source>监控卡电压</source>
        <translation>Monitor card</translation>
    </message>
    <message>
        <source>灯板电压</source>
        <translation>Lamp panel</translation>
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
        <translation>Closed</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>烟雾</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>箱门</source>
        <translation>Cabinet door</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>monitorhub::VersionInfo</name>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>通信口</source>
        <translation>Comm Port</translation>
    </message>
    <message>
        <source>主版本</source>
        <translation>Main Version</translation>
    </message>
    <message>
        <source>子版本</source>
        <translation>Sub Versions</translation>
    </message>
    <message>
        <source>接收卡</source>
        <translation>Receiving Cards</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>主控设备</source>
        <translation>Sending Devices</translation>
    </message>
    <message>
        <source>正在刷新接收卡版本信息...</source>
        <translation>Refreshing receiving-card versions...</translation>
    </message>
    <message>
        <source>正在刷新版本信息...</source>
        <translation>Refreshing versions...</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新成功！</source>
        <translation>Sending-card versions refreshed!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新成功！</source>
        <translation>Receiving-card versions refreshed!</translation>
    </message>
    <message>
        <source>版本信息刷新成功！</source>
        <translation>Versions refreshed!</translation>
    </message>
    <message>
        <source>发送卡版本信息刷新失败！</source>
        <translation>Refreshing the sending-card versions failed!</translation>
    </message>
    <message>
        <source>接收卡版本信息刷新失败！</source>
        <translation>Refreshing the receiving-card versions failed!</translation>
    </message>
    <message>
        <source>版本信息刷新失败！</source>
        <translation>Refreshing the versions failed!</translation>
    </message>
</context>
<context>
    <name>monitorhub::WindingMonitorWidget</name>
    <message>
        <source>第一组</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>第二组</source>
        <translation>Group 2</translation>
    </message>
    <message>
        <source>第三组</source>
        <translation>Group 3</translation>
    </message>
    <message>
        <source>第四组</source>
        <translation>Group 4</translation>
    </message>
    <message>
        <source>第五组</source>
        <translation>Group 5</translation>
    </message>
    <message>
        <source>第六组</source>
        <translation>Group 6</translation>
    </message>
    <message>
        <source>第七组</source>
        <translation>Group 7</translation>
    </message>
    <message>
        <source>第八组</source>
        <translation>Group 8</translation>
    </message>
    <message>
        <source>第九组</source>
        <translation>Group 9</translation>
    </message>
    <message>
        <source>第十组</source>
        <translation>Group 10</translation>
    </message>
    <message>
        <source>第十一组</source>
        <translation>Group 11</translation>
    </message>
    <message>
        <source>第十二组</source>
        <translation>Group 12</translation>
    </message>
    <message>
        <source>第十三组</source>
        <translation>Group 13</translation>
    </message>
    <message>
        <source>第十四组</source>
        <translation>Group 14</translation>
    </message>
    <message>
        <source>第十五组</source>
        <translation>Group 15</translation>
    </message>
    <message>
        <source>第十六组</source>
        <translation>Group 16</translation>
    </message>
    <message>
        <source>排线检测</source>
        <translation>Ribbon cable check</translation>
    </message>
</context>
<context>
    <name>sourceMapDialog</name>
    <message>
        <source>源映射</source>
        <translation>Source mapping</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select picture</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>图片格式不正确</source>
        <translation>The picture format is not right</translation>
    </message>
</context>
<context>
    <name>MultiBatchFileIO</name>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>文件过大，不是调整文件</source>
        <translation>the file is too large for an adjustment file</translation>
    </message>
    <message>
        <source>文件无法读取</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>该文件不是调整文件，或由其他密钥写入</source>
        <translation>the file is not an adjustment file or was written with another key</translation>
    </message>
    <message>
        <source>调整文件不完整或已损坏</source>
        <translation>the adjustment file is incomplete or damaged</translation>
    </message>
</context>
<context>
    <name>AdjustFileBatches</name>
    <message>
        <source>文件中没有批次</source>
        <translation>the file holds no batch</translation>
    </message>
    <message>
        <source>批次%1没有状态记录</source>
        <translation>batch %1 has no state record</translation>
    </message>
    <message>
        <source>批次%1没有名称</source>
        <translation>batch %1 has no name</translation>
    </message>
    <message>
        <source>批次%1没有系数结果</source>
        <translation>batch %1 has no coefficient result</translation>
    </message>
</context>
<context>
    <name>SystemConfigManager</name>
    <message>
        <source>%1 无法读取（%2），也无法移到一旁（%3）；设置未保存</source>
        <translation>%1 could not be read (%2) and cannot be set aside (%3); the settings were not saved</translation>
    </message>
</context>
</TS>
